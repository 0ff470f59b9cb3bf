/*
 * Drives the counter scene by taps and waits to check when interstitials, rewarded adverts and the
 * banner appear, and when the callers' actions run. TakeAnswers and TakeEvents empty what they
 * return, so a test clears what came before, acts, and then matches exactly what has been added.
 * An answer or event left untaken would therefore turn up in a later check.
 */
#include "game/ads/interstitial_skip.h"
#include "support/counter_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public CounterTest {
 protected:
  /// Opens the counter on level 2 with no pause between interstitials, and waits until all adverts are
  /// loaded.
  void OpenWithoutPacing() {
    RelaunchWithRemote(R"({"inter_ad_freq_seconds": 0})");
    Prefs().SetInt("Level", 2);
    OpenCounter();
    Wait(2.5);
    TakeEvents();
  }

  /// Asks for an interstitial, closes it if it comes, and tells whether it did.
  bool InterstitialComes() {
    Tap("Interstitial");
    EXPECT_THAT(TakeAnswers(), ElementsAre("Interstitial"))
        << "the action runs once, with or without an advert";
    const bool came = IsShown("Button_AdClose");
    EXPECT_EQ(Policy().IsShowingInterstitialAd(), came);
    if (came) Tap("Button_AdClose");
    EXPECT_THAT(TakeAnswers(), IsEmpty());
    EXPECT_FALSE(Policy().IsShowingInterstitialAd());
    return came;
  }

  void WatchRewarded(double seconds) {
    Tap("Rewarded");
    Wait(seconds);
    EXPECT_THAT(TakeAnswers(), IsEmpty()) << "the reward waits for the advert to close";
    Tap("Button_AdClose");
  }
};

TEST_F(AdsTest, InterstitialsComeAMinuteApartAndARewardRestartsTheMinute) {
  Prefs().SetInt("Level", 2);
  OpenCounter();
  Wait(58);
  EXPECT_FALSE(InterstitialComes());
  Wait(3);
  EXPECT_TRUE(InterstitialComes());
  Wait(55);
  EXPECT_FALSE(InterstitialComes());

  WatchRewarded(3.5);
  TakeAnswers();
  // By now more than 105 seconds have passed since the interstitial, so only the reward can be
  // holding the next one back.
  Wait(50);
  EXPECT_FALSE(InterstitialComes());
  WatchRewarded(1);  // Closed early, it counts for nothing.
  // 50 + 1 + 10 makes 61 seconds since the completed reward; had the short one restarted the
  // minute, only 10 would have passed.
  Wait(10);
  EXPECT_TRUE(InterstitialComes());
}

TEST_F(AdsTest, EachRuleAloneKeepsTheInterstitialAway) {
  OpenWithoutPacing();
  Object& check = Object::Spawn("Check").SetActive(false);
  Policy().checkObjects = {check};
  const std::map<std::string, std::function<void(bool)>> rules{
      {"level", [](bool blocks) { Prefs().SetInt("Level", blocks ? 1 : 2); }},
      {"switch", [](bool blocks) { Policy().interstitialOptions->SetDisableInterstitial(blocks); }},
      {"check object", [&check](bool blocks) { check.SetActive(blocks); }}};
  // Each rule is switched on and off again by itself, so a refusal can be laid to that rule, and
  // the interstitial that follows shows that nothing else was blocking.
  for (const auto& [name, set] : rules) {
    set(true);
    EXPECT_FALSE(InterstitialComes()) << name;
    set(false);
    EXPECT_TRUE(InterstitialComes()) << name;
  }
  Shop("BuyVip");
  TakeAnswers();
  EXPECT_FALSE(InterstitialComes());
}

TEST_F(AdsTest, AnInterstitialBlocksTouchesOutlastsAReloadAndReportsItsRevenue) {
  OpenWithoutPacing();
  const float revenueBefore = Prefs().GetFloat("AdRevenueAmount");
  Tap("Interstitial");
  // Opening the scene again while the advert is up must neither close it nor let taps through to
  // the counter beneath.
  OpenCounter();
  EXPECT_FALSE(Player().CanTap("Counter/Rewarded"));
  EXPECT_FLOAT_EQ(Prefs().GetFloat("AdRevenueAmount"), revenueBefore + 0.0015f);
  EXPECT_THAT(
      TakeEvents("platform"),
      Contains("ad_impression: ad_platform='Local' ad_source='Test network' ad_unit_name='00000000000000c2' "
               "ad_format='interstitial' value=0.0015 currency='USD' ad_placement='' "
               "ad_network_placement='test_interstitial'"));
  EXPECT_THAT(TakeEvents("attribution"),
              Contains("ad_revenue: network='Test network' mediation='Local' revenue=0.0015 currency='USD' "
                       "ad_source='Test network' ad_unit_name='00000000000000c2' ad_format='interstitial'"));

  // A click already ends the showing for the policy, while the close button remains to be tapped;
  // the event list below holds no further event for that tap.
  Tap("Button_AdClick");
  EXPECT_FALSE(Policy().IsShowingInterstitialAd());
  Tap("Button_AdClose");
  Tap("Button_AdBanner");
  EXPECT_THAT(TakeEvents(), ElementsAre("Interstitial Shown", "Interstitial Shown 1", "Interstitial Clicked",
                                        "Banner Clicked"));
}

TEST_F(AdsTest, ARewardedAdvertPaysOnlyWhenWatchedToItsEnd) {
  OpenWithoutPacing();
  // Closing after 2.5 seconds is too early, while 3.1 below is enough; the extra second gives a
  // late reward time to show itself.
  WatchRewarded(2.5);
  Wait(1);
  EXPECT_THAT(TakeAnswers(), IsEmpty());
  EXPECT_THAT(TakeEvents(), IsEmpty());

  Use<Clock>().SetTimeScale(0);  // It also counts in a pause.
  WatchRewarded(3.1);
  EXPECT_THAT(TakeAnswers(), ElementsAre("Rewarded"));
  EXPECT_THAT(TakeEvents(), ElementsAre("Rewarded Shown", "Rewarded Shown 1"));

  WatchRewarded(0.5);
  EXPECT_THAT(TakeAnswers(), IsEmpty()) << "the last reward was carried over";
}

TEST_F(AdsTest, TheReverseRewardComesBeforeItsEventAndNoneReachesAnAskerThatHasGone) {
  OpenWithoutPacing();
  const Trackable asker;
  // The callback records itself as an event, which puts it into the same ordered list as the
  // advert's own events.
  const Callback<> mark(asker, [] { AnalyticsManager::Find().CustomEvent("Action", {}); });
  const auto watch = [this] {
    Wait(3.2);
    Tap("Button_AdClose");
    return TakeEvents();
  };
  Ads().ShowRewarded("", mark);
  EXPECT_THAT(watch(), ElementsAre("Rewarded Shown", "Rewarded Shown 1", "Action"));
  Ads().ShowRewardedReverse("", mark);
  EXPECT_THAT(watch(), ElementsAre("Action", "Rewarded Shown", "Rewarded Shown 2"));

  Tap("Rewarded");
  // The reload replaces the scene that asked, so the reward earned by watching to the end has
  // nobody to go to.
  OpenCounter();
  watch();
  EXPECT_THAT(TakeAnswers(), IsEmpty());
}

TEST_F(AdsTest, AFailingServiceHoldsNobodyUpAndIsTriedAgainByTheNextLevel) {
  OpenWithoutPacing();
  Set(Service::Ads, Condition::Failing);
  EXPECT_FALSE(InterstitialComes());
  Tap("Rewarded");
  OpenCounter();
  Wait(3);
  Set(Service::Ads, Condition::Working);
  // A working service is not enough: nothing loads in these ten seconds, and the next OpenCounter
  // is what starts a new attempt.
  Wait(10);
  EXPECT_THAT(TakeAnswers(), IsEmpty());
  EXPECT_FALSE(Ads().InterstitialIsLoaded());
  EXPECT_FALSE(Ads().RewardedIsLoaded());

  OpenCounter();
  Wait(1.5);
  EXPECT_TRUE(Ads().RewardedIsLoaded());
  EXPECT_TRUE(InterstitialComes());
}

TEST_F(AdsTest, TwoInterstitialRequestsInOneFrameEachRunOnce) {
  OpenWithoutPacing();
  const Trackable asker;
  std::string ran;
  Ads().ShowInterstitial("", {asker, [&ran] { ran += "first "; }});
  Ads().ShowInterstitial("", {asker, [&ran] { ran += "second "; }});
  Wait(0.1);
  // The order is part of the check: the later request's action runs first. A repeated action would
  // lengthen the string and a lost one shorten it.
  EXPECT_EQ(ran, "second first ");
}

TEST_F(AdsTest, TheBannerComesUnlessDelayedAndGoesWithAPurchase) {
  OpenCounter();
  Policy().SetDelayShowBanner(true);
  Wait(3);
  EXPECT_FALSE(IsShown("Button_AdBanner"));

  OpenCounter();
  WaitUntilShown("Button_AdBanner", 2.5);
  Policy().HideBanner();
  EXPECT_FALSE(IsShown("Button_AdBanner"));
  Policy().DisplayBanner();
  Wait(0.1);
  EXPECT_TRUE(IsShown("Button_AdBanner"));

  Shop("BuyNoAds");
  EXPECT_FALSE(IsShown("Button_AdBanner"));
  Policy().DisplayBanner();
  Policy().ShowBanner();
  Wait(1);
  EXPECT_FALSE(IsShown("Button_AdBanner"));
}

TEST_F(AdsTest, AnOwnerLosesTheBannerWhetherItOrTheStoreIsLate) {
  OpenCounter();
  Set(Service::Ads, Condition::Slow);
  Wait(3);
  Shop("BuyNoAds");
  Wait(12);
  EXPECT_FALSE(IsShown("Button_AdBanner"));

  Relaunch();
  Command("store slow");
  OpenCounter();
  // With the store slow the purchase is not yet known after the relaunch, so the banner appears
  // first and goes once the store has answered.
  WaitUntilShown("Button_AdBanner", 3);
  WaitUntilHidden("Button_AdBanner", 10);
}

TEST_F(AdsTest, ABuildWithoutAdvertsGivesEverythingAtOnce) {
  WaitUntil([] { return bool(FindComponent<AdsManager>()); });
  Ads().noAdsBuild = true;
  OpenCounter();
  Wait(3);
  Tap("Rewarded");
  EXPECT_THAT(TakeAnswers(), ElementsAre("Rewarded"));
  EXPECT_FALSE(IsShown("Button_AdBanner") || IsShown("Button_AdClose"));
}

TEST_F(AdsTest, TheSkipRuleShowsSomeAndThenSkipsSome) {
  RelaunchWithRemote(R"({"inter_ad_freq_seconds": 5, "inter_ad_show_amount": 2, "inter_ad_skip_amount": 1})");
  OpenCounter();
  std::vector<bool> skips;
  // The calls at 1 and 7 seconds fall short of the 5-second gap and are skipped; those at 6 and 12
  // are the two to show; 17.5 is late enough but is used up as the one skip, and 23 shows again.
  for (const double wait : {1.0, 5.0, 1.0, 5.0, 5.5, 5.5}) {
    Wait(wait);
    skips.push_back(InterstitialSkipFactory::Find().Skip());
  }
  EXPECT_THAT(skips, ElementsAre(true, false, true, false, true, false));
}

}  // namespace
}  // namespace dorvane
