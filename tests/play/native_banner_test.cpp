/*
 * Checks when the banner behind the level appears, how it follows the hero and how it leaves. It
 * needs the remote switch on and No-Ads not owned, and ownership may become known only after the
 * banner is up. The tests look it up afresh each time, so an empty handle means that it is gone.
 */
#include "game/ads/native_banner.h"
#include "engine/core/clock.h"
#include "game/levels/map_builder.h"
#include "game/purchases/iap_manager.h"
#include "services/store/store_service.h"
#include "support/level_test.h"

namespace dorvane {
namespace {

class NativeBannerTest : public LevelTest {
 protected:
  static Handle<Object> Banner() { return FindObject("NativeBanner"); }
  /// As the store does when something else in the game has asked for No-Ads.
  void BuyNoAds() {
    Use<services::StoreService>().Purchase("dorvane_noads");
    TapWhenReady("Button_StoreBuy");
  }
  /// Starts the level, and gives the banner the time to be made and to catch up with its place.
  void StartWithBanner(int level) {
    RelaunchWithRemote(R"({"native_banner_enabled": true})");
    StartLevel(level);
    WaitUntil([] { return bool(Banner()); }, 4);
    Wait(4);
  }
};

TEST_F(NativeBannerTest, FloatsBehindTheLevelOnlyWhereTheSwitchAllowsAndNoAdsIsNotOwned) {
  RelaunchWithRemote("{}");
  StartLevel(3);
  Wait(5);
  EXPECT_FALSE(Banner()) << "the switch is off by default";

  StartWithBanner(3);
  // Kept as a copy, to measure the climb from after the purchase.
  const Vec3 place = Banner()->Position();
  EXPECT_NEAR(place.x, HeroPlace().x + 115, 10);
  EXPECT_NEAR(place.z, 140, 2);

  BuyNoAds();
  const double bought = Use<Clock>().Time();
  Wait(1);
  EXPECT_GT(Banner()->Position().y, place.y + 60) << "it flies away upwards";
  // One second has already passed, so this limit and the check below put the whole flight at about
  // two.
  WaitUntil([] { return !Banner(); }, 1.2);
  EXPECT_NEAR(Use<Clock>().Time() - bought, 2, 0.1);

  Reload();
  Wait(5);
  EXPECT_FALSE(Banner()) << "an owner of No-Ads gets none";
}

TEST_F(NativeBannerTest, FliesAwayWhenASlowStoreTellsThatNoAdsIsOwned) {
  StartWithBanner(3);
  BuyNoAds();
  WaitUntil([] { return !Banner(); }, 3);

  RelaunchWithRemote(R"({"native_banner_enabled": true})");
  Command("store slow");
  StartLevel(3);
  WaitUntil([] { return bool(Banner()); }, 4);
  // Makes sure the banner came up before the store answered; otherwise the flight below would
  // prove nothing.
  EXPECT_FALSE(FindComponent<IAPManager>()->IsOwnershipKnown());
  WaitUntil([] { return !Banner(); }, 14);
  EXPECT_TRUE(FindComponent<IAPManager>()->IsNoAdsPurchased());
}

TEST_F(NativeBannerTest, FollowsTheHeroAndSettlesAsTheFinishComesNear) {
  StartWithBanner(3);
  const float start = Banner()->Position().x;
  ASSERT_TRUE(Autoplay().won);
  const Vec3 settled = Banner()->Position();
  EXPECT_GT(settled.x, start + 200);
  const float finish = FindComponent<MapBuilder>()->FinishBlock->EndPos->Position().x;
  Wait(3);
  // Compared exactly, since even a slight drift would mean that it still follows something.
  EXPECT_EQ(Banner()->Position(), settled) << "at rest it moves no more";
  EXPECT_GT(settled.x, finish - NativeBannerImpl::StopDistance) << "it stopped where the finish came near";
  // With the line above, this allows a band of 40 units beyond the stopping point.
  EXPECT_LT(settled.x, finish - NativeBannerImpl::StopDistance + 40);
}

}  // namespace
}  // namespace dorvane
