/*
 * Plays levels that end in a shop booth, and checks what the player gets there and what is still
 * there after a relaunch. A test starts such a level with StartBoothLevel, brings the hero in,
 * mostly through SwingIntoBooth, and then taps cards or cases by name. Segment 0 sells blades and
 * segment 1 holds cases, and LastShopSegment records which booth comes next. Balances are checked
 * as running sums, so a prize paid twice or not at all shows up as a wrong total.
 */
#include "game/hero/control.h"
#include "game/hero/decorations.h"
#include "game/shop/booth/native_shop_trigger.h"
#include "support/shop_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

class BoothTest : public ShopTest {
 protected:
  // The hero must hang 20.5 above the store's midpoint, give or take 0.6 in any direction. An
  // offset of (0.3, 20.9, 0) is 0.5 away and passes; (0, 21.2, 0) is 0.7 away and fails.
  static void ExpectHeroOnShow() {
    const Vec3 offset =
        Control::Instance->Owner().Position() - RequireObject("MidPointDefaultStore").Position();
    EXPECT_LT(Distance(offset, Vec3{0, 20.5f, 0}), 0.6f) << offset.x << " " << offset.y << " " << offset.z;
  }
  /// A purchase is celebrated by both of the portal's bursts.
  static void ExpectPortalBursts() {
    const auto& portal = RequireObject(BoothPortal::ObjectName).Require<EnablePortalParticles>();
    EXPECT_TRUE(portal.firstPortal->IsPlaying());
    EXPECT_TRUE(portal.secondPortal->IsPlaying());
  }
};

TEST_F(BoothTest, ABladeIsSoldOnceAndTheExitPaysAndSendsTheOtherBoothNext) {
  StartBoothLevel(0, 2100);
  SwingIntoBooth();
  ExpectHeroOnShow();
  EXPECT_THAT(TakeEvents(), Contains(testing::ContainsRegex("[Ss]hop.*[Oo]pened")).Times(1));
  EXPECT_FALSE(Player().CanTap("blade-epic/Button_Buy"));

  Tap("blade-common/Button_Buy");
  ExpectPortalBursts();
  TapWhenReady("blade-epic/Button_Advert");
  WatchAdvert();
  Tap("blade-rare/Button_Buy");
  EXPECT_EQ(Balance(), 100);
  // Two blades bought and one earned by an advert, on top of the one the player had from the
  // start.
  EXPECT_THAT(Owned("blade-default"), SizeIs(4));
  EXPECT_FALSE(IsShown("Button_Buy"));
  EXPECT_FALSE(IsShown("Button_Advert"));
  // The rare blade is the last one taken, so it is the one that must be in use after the reload
  // and again after a relaunch.
  const std::string blade = ProductWithId(Owned("blade-rare").at(0)).Name;
  EXPECT_TRUE(BladeIsBuiltOf(blade));

  // Drops the events so far, so that the single Level Finished has to come from leaving the booth.
  TakeEvents();
  Tap("Button_ExitStore");
  EXPECT_FALSE(Player().CanTap("Button_ExitStore"));
  ExpectReload([&] { TapWhenReady("Button_NoThanks"); });
  EXPECT_THAT(TakeEvents(), Contains(StartsWith("Level Finished")).Times(1));
  // The 100 left after the purchases, plus 1000 paid on the way out.
  EXPECT_EQ(Balance(), 1100);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Prefs().GetInt("LastShopSegment"), 1);
  EXPECT_EQ(Hilt(), blade);
  Relaunch();
  ReachStart();
  EXPECT_EQ(Hilt(), blade);
}

TEST_F(BoothTest, ACompleteGroupHasNoButtonsAndABladeTooDearIsOfferedForAnAdvert) {
  StartBoothLevel(0, 0, true);
  GiveRange(501, 504);
  SwingIntoBooth();
  EXPECT_FALSE(IsShown("blade-common/Button_Buy"));
  EXPECT_FALSE(IsShown("blade-common/Button_Advert"));

  // With no diamonds, Buy opens an offer instead of making a sale. Refusing it must give no rare
  // blade; accepting it gives the epic one for an advert, and the balance stays at 0.
  Tap("blade-rare/Button_Buy");
  TapWhenReady("Button_NoThanks");
  TapWhenReady("blade-epic/Button_Buy");
  TapWhenReady("Button_Get");
  WatchAdvert();
  WaitUntilHidden("Button_Get");
  EXPECT_THAT(Owned("blade-rare"), SizeIs(0));
  ASSERT_THAT(Owned("blade-epic"), SizeIs(1));
  EXPECT_EQ(Hilt(), ProductWithId(Owned("blade-epic")[0]).Name);
  EXPECT_FALSE(IsShown("blade-epic/Button_Advert"));
  EXPECT_EQ(Balance(), 0);
}

TEST_F(BoothTest, EachCasePaysOnceAndTheThirdHoldsABlade) {
  StartBoothLevel(1, 0);
  Prefs().SetInt("NativeShopRewardTotalPrizesReceivedPrefs", 1);
  SwingIntoBooth();
  Tap("Case1/Button_Free");
  EXPECT_FALSE(IsShown("Button_Free"));
  EXPECT_EQ(Balance(), 150);

  // With rewards given at once, the second case finishes opening while the third is still at it.
  TapWhenReady("Case0/Button_Advert");
  WatchAdvert();
  FindComponent<AdsManager>()->noAdsBuild = true;
  FindComponent<AdsManager>()->Initialize();
  Wait(0.9);
  Tap("Case2/Button_Advert");
  // Twenty looks over two seconds span the moment when the second case finishes, so an advert
  // button that came back only for a while would be caught.
  for (int glance = 0; glance < 20; ++glance) {
    Wait(0.1);
    ASSERT_FALSE(IsShown("Button_Advert"));
  }
  // 150 from the free case and 300 from the second. The third adds nothing here because its prize
  // is the blade.
  EXPECT_EQ(Balance(), 450);
  EXPECT_EQ(TextOf("Case0/Crystals/Text_Crystals"), "300");
  ASSERT_THAT(Owned("blade-default"), SizeIs(2));
  const std::string blade = ProductWithId(Owned("blade-default")[1]).Name;
  EXPECT_TRUE(BladeIsBuiltOf(blade));
  Tap("Button_ExitStore");
  // Read before the reload: the next booth is already recorded once the exit has been tapped.
  EXPECT_EQ(Prefs().GetInt("LastShopSegment"), 0);
  ExpectReload([&] { TapWhenReady("Button_NoThanks"); });
  EXPECT_EQ(Hilt(), blade);
  Relaunch();
  ReachStart();
  EXPECT_EQ(Hilt(), blade);
}

TEST_F(BoothTest, WithEveryBladeOwnedTheBestPrizeIsDiamondsAndTheCasesComeAgain) {
  StartBoothLevel(1, 0);
  GiveRange(501, 514);
  SwingIntoBooth();
  Tap("Case0/Button_Free");
  TapWhenReady("Case2/Button_Advert");
  // An advert left early pays nothing and leaves the case shut, which is why the loop below can
  // ask for Case2 again.
  LeaveAdvert();
  for (const char* button : {"Case2/Button_Advert", "Case1/Button_Advert"}) {
    TapWhenReady(button);
    WatchAdvert();
  }
  EXPECT_EQ(Balance(), 100 + 300 + 2500);
  EXPECT_EQ(Prefs().GetInt("NativeShopRewardTotalPrizesReceivedPrefs2"), 2);
  Tap("Button_ExitStore");
  // The cases stay next, where the test above moved on to segment 0, since no blade is left to
  // sell.
  EXPECT_EQ(Prefs().GetInt("LastShopSegment"), 1);
}

TEST_F(BoothTest, CatchesTheHeroHoweverHeArrives) {
  // The offset counts from the finish line. The hero is looked up at each call, because each
  // arrival starts a level of its own.
  const auto thrownFrom = [](Vec3 offset, Vec3 velocity) {
    Object& hero = Control::Instance->Owner();
    hero.SetPosition(RequireObject("Finish line").Position() + offset).Require<Body>().SetVelocity(velocity);
  };
  const std::function<void()> arrivals[] = {[&] { SwingIntoBooth(12); }, [&] { SwingIntoBooth(68); },
                                            [&] {
                                              thrownFrom({-10, 200, 0}, {400, 50, 0});
                                            },
                                            [&] {
                                              // A second touch spins the blade loose, and the finger then
                                              // stays down.
                                              thrownFrom({-45, 1.5f, 0}, Vec3{0});
                                              Wait(0.5);
                                              drive::Autoplayer(Player()).Swing(40);
                                              Wait(0.2);
                                              Command("press");
                                              Wait(6);
                                              Command("release");
                                            }};
  for (int index = 0; const auto& arrive : arrivals) {
    SCOPED_TRACE(index++);
    StartBoothLevel(0, 0);
    Use<Device>().SetOnline(false);
    arrive();
    Wait(3);
    ExpectHeroOnShow();
    Tap("Button_ExitStore");
    ExpectTheWinScreenToComeOverNothingOf("NativeShopScreen/");
    Wait(4);
    // The round began with no diamonds, so the counter shows just the exit's 1000.
    EXPECT_EQ(TextOf("Text_DiamondsNumber"), "1 000");
  }
}

}  // namespace
}  // namespace dorvane
