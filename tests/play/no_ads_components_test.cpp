// The smaller No-Ads parts, each where the game carries it: the start screen's No-Ads tile, the older No-Ads
// pop-up of the level's screens, the special offer's countdown and sale dress, and the settings' restore
// button.
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "game/levels/game_manager.h"
#include "game/offers/iap_change_button.h"
#include "game/offers/sale_dress.h"
#include "game/offers/show_no_ads.h"
#include "game/offers/timer_mono.h"
#include "game/purchases/iap_manager.h"
#include "game/purchases/purchase_processing_screen.h"
#include "support/screens_test.h"

namespace dorvane {
namespace {

using namespace std::chrono;
using testing::Contains;
using testing::ElementsAre;

// This is the first variant's background. The second variant has its own path under
// NoAdsPopUpOption2, so a check that this one is hidden does not say that no variant is up.
constexpr char PopUp[] = "NoAdsPopUpOption1/Panel/BackGround";
constexpr char Buy[] = "Button_NoAdsPopUpBuy";

// Each test launches through LaunchAt, often several times. The preferences outlive a launch, so
// what the pop-up has noted at one level still counts at the next launch.
class NoAdsComponentsTest : public ScreensTest {
 protected:
  /// Past the first launch, so that the subscription's offer comes too, as it does for most players.
  NoAdsComponentsTest() { Prefs().SetInt("FirstLaunch", 0); }

  /// Launches at the level with these remote values, in this language, and waits for the start screen.
  void LaunchAt(int level, std::string_view remote = "{}", std::string language = "en",
                std::string_view store = "ok") {
    // The level and the language have to be in place before the relaunch, because the new launch
    // starts with them. The store's mode is a command to the running game and so comes after it.
    Prefs().SetInt("Level", level);
    options.language = std::move(language);
    RelaunchWithRemote(remote);
    Command(fmt::format("store {}", store));
    Wait(2);
    // A tenth level offers the subscription twice.
    for (int round = 0; round < 3; ++round) {
      // Neither pop-up is sure to come, so each is tapped only if it can be. The pause after each
      // try lets the next one open. With three rounds of two tries this takes 6 s, on top of the 2
      // s above.
      for (const char* close : {"DailyMissions/Button_Close", "FirstOption/Card/Button_Close"}) {
        if (Player().CanTap(close)) Tap(close);
        Wait(1);
      }
    }
  }
  static bool Owns() { return FindComponent<IAPManager>()->IsNoAdsPurchased(); }
  // True from the tap on a buy button until the store's answer has been handled. The tests wait
  // for it to turn false before they look at what the purchase changed.
  static bool Spinning() {
    return FindComponent<PurchaseProcessingScreen>()
        ->Owner()
        .Child(PurchaseProcessingScreen::Scren)
        .IsActive();
  }
  /// The picture on the face of a variant's buy button.
  static Sprite FaceOf(std::string_view variant) {
    // The sprite is returned by value, so a test can keep the face of one launch and compare it
    // with that of a later one.
    return RequireObject(variant).GetInChildren<IAPChangeButton>()->purchaseButton->Require<Image>().sprite;
  }
  // The reference is good only as long as the level's UI scene. A test that goes on to another
  // level must keep a Handle instead.
  static ShowNoAds& OlderPopUp() { return RequireObject("NoAdsPopUp").Require<ShowNoAds>(); }
  // The day is the same in each call, so two calls differ only in their time of day.
  void SetTimeOfDay(std::string_view time) {
    Use<Device>().SetLocalTime(ParseLocalTime(fmt::format("2027-04-15T{}", time)));
  }
};

// Goes through launches that differ in remote index, level and language. In these samples the mark
// is missing at levels 3 and 9 and present at 10 and 11, while index 0 and Chinese each take the
// whole tile away.
TEST_F(NoAdsComponentsTest, TheStartScreensTileShowsTheRemoteVariantWithItsMarkAndNotInChinese) {
  struct Case {
    const char* remote;
    int level;
    const char* language;
    const char* shown;  ///< The variant, or none at all.
    bool mark;
  };
  // Option 5 has no variant of its own and takes the first.
  for (const Case& sample :
       {Case{"{}", 9, "en", "Variant_Words", false}, Case{"{}", 10, "en", "Variant_Words", true},
        Case{R"({"noads_popup_option_index": 2})", 11, "de", "Variant_Price", true},
        Case{R"({"noads_popup_option_index": 5})", 3, "th", "Variant_Words", false},
        Case{R"({"noads_popup_option_index": 0})", 12, "en", nullptr, false},
        Case{"{}", 12, "zh", nullptr, false}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", sample.remote, sample.level, sample.language));
    LaunchAt(sample.level, sample.remote, sample.language);
    EXPECT_EQ(Player().CanTap("Button_NoAds"), sample.shown != nullptr);
    // Without a variant there is no name to put into the paths below.
    if (!sample.shown) continue;
    EXPECT_TRUE(IsShown(fmt::format("Button_NoAds/Face/{}/Icon", sample.shown)));
    EXPECT_EQ(IsShown(fmt::format("Button_NoAds/Face/{}/Mark", sample.shown)), sample.mark);
    // The two truth values are added as numbers: 1 means exactly one icon, 2 would mean that both
    // variants lie over each other.
    EXPECT_EQ(IsShown("Variant_Words/Icon") + IsShown("Variant_Price/Icon"), 1) << "one variant at a time";
  }
  // The last sample left the game in Chinese without a tile, so the price needs a launch of its
  // own. German writes the decimal comma, which turns 1.99 into 1,99.
  LaunchAt(11, R"({"noads_popup_option_index": 2})", "de");
  EXPECT_EQ(TextOf("Button_NoAds/Face/Variant_Price/Text"), "1,99 USD");
}

// Follows the pop-up through a series of launches on one set of preferences. The order matters:
// the second launch at level 50 expects nothing just because the first one has already shown it
// there.
TEST_F(NoAdsComponentsTest, TheOlderPopUpComesOnItsLevelsAndLeadsBackToTheStartScreenWithTheBanner) {
  LaunchAt(49);
  EXPECT_FALSE(IsShown(PopUp));
  LaunchAt(50);
  WaitUntilShown(PopUp);
  EXPECT_FALSE(IsShown("Button_AdBanner")) << "the banner keeps away";
  EXPECT_FALSE(IsShown("StartScreen/Text_Level"));
  EXPECT_EQ(TextOf("NoAds/Text_Price"), "ONLY FOR 1.99 USD");
  EXPECT_EQ(TextOf(std::string(Buy) + "/Face/Text"), "BUY");
  TapWhenReady("Button_NoAdsPopUpClose");
  WaitUntilHidden(PopUp);
  ClearPopUps();  // The tenth level's subscription offer, which waited its turn.
  // The start screen counts as back only when no other screen is active, so the offers behind the
  // pop-up must be closed first.
  WaitUntil([] { return Manager().OnlyStartScreenActive(); });
  WaitUntilShown("Button_AdBanner", 3);
  LaunchAt(50);
  EXPECT_FALSE(IsShown(PopUp)) << "once a level";

  // Its remote values move it, and choose its variant, words and colour.
  LaunchAt(21, R"({"noads_popup_level_start": 20, "noads_popup_display_frequency_index": -1,
                   "noads_popup_option_index": 2, "noads_buy_button_text": "turn_off",
                   "noads_buy_button_color": "green"})");
  // Level 21 is below the usual first level of 50, so the pop-up can come here only because the
  // remote start of 20 was taken.
  WaitUntilShown("NoAdsPopUpOption2/Panel/BackGround");
  EXPECT_FALSE(IsShown(PopUp));
  EXPECT_EQ(TextOf("NoAdsPopUpOption2/Panel/ShowContent/NoAds/Button_NoAdsPopUpBuy/Face/Text"), "TURN OFF");
  // Kept for the comparison after the next launch, which shows that the green and the red face are
  // really two pictures.
  const Sprite face = FaceOf("NoAdsPopUpOption2");
  EXPECT_EQ(face, RequireObject("NoAdsPopUpOption2").GetInChildren<IAPChangeButton>()->greenSprite);
  // This launch has no remote values, so the first variant and its red button must be back, and
  // nothing of the previous document may linger.
  LaunchAt(60);
  WaitUntilShown(PopUp);
  EXPECT_EQ(FaceOf("NoAdsPopUpOption1"),
            RequireObject("NoAdsPopUpOption1").GetInChildren<IAPChangeButton>()->redSprite);
  EXPECT_NE(FaceOf("NoAdsPopUpOption1"), face);

  LaunchAt(70, "{}", "zh");
  EXPECT_FALSE(IsShown(PopUp)) << "not in Chinese";
}

// The UI scene that carries it is loaded afresh with each level, and finds that level's screens.
TEST_F(NoAdsComponentsTest, TheOlderPopUpComesAgainOverTheNextLevelAndLeadsBackToItsStartScreen) {
  // With this index the pop-up comes at 50 and again at 51. By the usual rule even 55 would still
  // be too early after 50.
  LaunchAt(50, R"({"noads_popup_display_frequency_index": -1})");
  WaitUntilShown(PopUp);
  // The handle turns false once its component is destroyed, which is how the test sees below that
  // the pop-up of level 51 is a new one.
  const Handle<ShowNoAds> first = OlderPopUp();
  TapWhenReady("Button_NoAdsPopUpClose");
  WaitUntilHidden(PopUp);
  StartPlaying();
  Win(40);
  // Taken before the tap that leaves the level, while the old manager is still there to be found.
  const Handle<GameManager> level = FindComponent<GameManager>();
  TapWhenReady("Button_NoThanks");
  // An interstitial may come between, and the subscription's offer, which asks first.
  WaitUntil([&] {
    for (const char* close : {"Button_AdClose", "FirstOption/Card/Button_Close"}) {
      if (Player().CanTap(close)) Tap(close);
    }
    // The old level must be gone as well as the pop-up shown, so the checks that follow look at
    // the new level's scene.
    return !level && IsShown(PopUp);
  });
  EXPECT_FALSE(first) << "the UI scene went with its level";
  EXPECT_EQ(Level(), 51);
  Wait(0.4);  // The start screen plays its way out.
  EXPECT_FALSE(IsShown("StartScreen/Text_Level"));
  TapWhenReady("Button_NoAdsPopUpClose");
  WaitUntilHidden(PopUp);
  WaitUntil([] { return Manager().OnlyStartScreenActive(); });
  EXPECT_TRUE(IsShown("StartScreen/Text_Level"));
}

// Tries a cancel first and then buys from the same open pop-up, which shows that a cancelled
// purchase does not use it up.
TEST_F(NoAdsComponentsTest, TheOlderPopUpSellsNoAdsWithItsDiamondsAndCloses) {
  LaunchAt(50);
  TapWhenReady(Buy);
  EXPECT_TRUE(Spinning());
  TapWhenReady("Button_StoreCancel");
  WaitUntil([] { return !Spinning(); });
  EXPECT_TRUE(IsShown(PopUp)) << "a cancel leaves it open";
  EXPECT_EQ(Balance(), 0);

  // Drops the events so far, so the purchase event found at the end must come from this second
  // try.
  TakeEvents();
  TapWhenReady(Buy);
  TapWhenReady("Button_StoreBuy");
  WaitUntil([] { return !Spinning(); });
  EXPECT_EQ(Balance(), 500) << "paid as the store answers";
  EXPECT_TRUE(Owns());
  // The two waits stand on either side of the closing time: after 2.3 s the pop-up is still there,
  // after 2.7 s it is gone.
  Wait(2.3);
  EXPECT_TRUE(IsShown(PopUp));
  Wait(0.4);
  EXPECT_FALSE(IsShown(PopUp)) << "closed 2.5 s after the purchase";
  WaitUntil([] { return Manager().OnlyStartScreenActive(); });
  // The balance is read again after the closing, to show that the diamonds are not paid a second
  // time on the way out.
  EXPECT_EQ(Balance(), 500);
  EXPECT_FALSE(IsShown("Button_NoAds"));
  EXPECT_THAT(TakeEvents(), Contains("NoAds Purchased"));
}

// Covers three cases in three launches: the subscription's button leads on, it cannot be tapped
// when index 0 turns the subscription off, and the whole pop-up stays away when the store is down.
TEST_F(NoAdsComponentsTest, TheOlderPopUpsPanelLeadsToTheSubscriptionAndGreysWhatCannotBeBought) {
  LaunchAt(50);
  TakeEvents();
  TapWhenReady("Button_NoAdsPopUpVip");
  WaitUntilShown("FirstOption/Card");
  EXPECT_THAT(TakeEvents(), Contains("Vip Subscribe Clicked"));
  WaitUntilHidden(PopUp);
  TapWhenReady("FirstOption/Card/Button_Close");
  WaitUntil([] { return Manager().OnlyStartScreenActive(); });
  EXPECT_FALSE(IsShown(PopUp)) << "the subscription's store leads back to the start screen";

  LaunchAt(60, R"({"vipsub_option_index": 0})");
  WaitUntilShown(PopUp);
  EXPECT_TRUE(Player().CanTap(Buy));
  EXPECT_FALSE(Player().CanTap("Button_NoAdsPopUpVip")) << "the subscription is not sold";

  LaunchAt(70, "{}", "en", "down");
  Wait(2);
  EXPECT_FALSE(IsShown(PopUp)) << "a product the store does not sell is not offered";
}

TEST_F(NoAdsComponentsTest, TheRestoreButtonIsThereOnlyOnTheIPhoneAndRestoresThere) {
  for (const bool iPhone : {false, true}) {
    // The platform is set on both sides of the launch, so that the start and the settings opened
    // later see the same one.
    Use<Device>().SetPlatform(iPhone ? DevicePlatform::IPhone : DevicePlatform::Android);
    LaunchAt(3);
    Use<Device>().SetPlatform(iPhone ? DevicePlatform::IPhone : DevicePlatform::Android);
    TapWhenReady("Button_Settings");
    Wait(0.5);
    EXPECT_EQ(IsShown("Button_Restore"), iPhone);
  }
  // The loop ends on the iPhone with the settings open, and the restore below depends on that.
  // With the platforms the other way round there would be no button to tap.
  TakeEvents();
  TapWhenReady("Button_Restore");
  WaitUntil([] { return !Spinning(); });
  Wait(0.5);
  EXPECT_THAT(TakeEvents(), ElementsAre("Restore Purchases", "Purchases Restored"));
}

TEST_F(NoAdsComponentsTest, TheOfferCountsDownItsQuarterAndItsSaleWearsTheBannerAndTheBadge) {
  // Three levels without a visit to the shop bring the badge; the launch further down sets two and
  // expects none.
  Prefs().SetInt("CompletedLevelsWithoutOpeningStore", 3);
  LaunchAt(15);
  // Set before the offer opens, since its quarter of an hour starts then. From 14:54:29 to
  // midnight 9:05:31 are left, so the banner's text keeps its "09:05:" for about half a minute.
  SetTimeOfDay("14:54:29");
  TapWhenReady("Button_BundleClose");
  WaitUntilShown("OfferCard/Card");
  EXPECT_EQ(TextOf("Text_Countdown"), "15:00") << "the label waits a second";
  Wait(1.2);
  EXPECT_THAT(TextOf("Text_Countdown"), testing::AnyOf("15:00", "14:59"));
  EXPECT_EQ(TextOf("SaleBanner/Text_Big"), "BLACK FRIDAY");
  EXPECT_EQ(TextOf("SaleBanner/Text_Little"), "& CYBER MONDAY");
  EXPECT_THAT(TextOf("SaleBanner/Text_ToMidnight"), testing::StartsWith("09:05:"));
  EXPECT_TRUE(IsShown("Sale/SaleBadge"));
  // This is 15 min 31 s after the time set above, so the quarter is over. The wait of 1.1 s gives
  // the label its next tick.
  SetTimeOfDay("15:10:00");
  Wait(1.1);
  EXPECT_EQ(TextOf("Text_Countdown"), "00:00");

  Prefs().SetInt("CompletedLevelsWithoutOpeningStore", 2);
  LaunchAt(25);
  TapWhenReady("Button_BundleClose");
  WaitUntilShown("OfferCard/Card");
  EXPECT_FALSE(IsShown("Sale/SaleBadge")) << "the shop was seen lately";
  LaunchAt(5);
  TapWhenReady("Button_BundleClose");
  WaitUntilShown("OfferCard/Card");
  EXPECT_FALSE(IsShown("SaleBanner")) << "the full price wears no sale";
}

// The rule itself, as the pop-up's road asks it.
TEST_F(NoAdsComponentsTest, TheOlderPopUpsRuleTakesEachLevelOnceAndAPutOffPopUpComesNext) {
  // Level 1 is too early for the pop-up, so the rule is still unused when it is asked directly.
  LaunchAt(1);
  ShowNoAds& popUp = OlderPopUp();
  EXPECT_FALSE(popUp.IsShowScreen(49, false));
  // Asking is not free of effects: a yes is remembered, so the same question gets a no right after
  // it.
  EXPECT_TRUE(popUp.IsShowScreen(50, false));
  EXPECT_FALSE(popUp.IsShowScreen(50, false));
  EXPECT_FALSE(popUp.IsShowScreen(55, false));
  // The second argument puts the pop-up off. Level 60 would be due but answers no, 61 makes up for
  // it, 62 is refused again, and 70 is due as usual.
  EXPECT_FALSE(popUp.IsShowScreen(60, true));
  EXPECT_TRUE(popUp.IsShowScreen(61, false));
  EXPECT_FALSE(popUp.IsShowScreen(62, false));
  EXPECT_TRUE(popUp.IsShowScreen(70, false));
}

TEST(TimerMonoText, TheCountdownComparesTimesOfDayOnly) {
  const auto at = [](int h, int m, int s) { return hours(h) + minutes(m) + seconds(s); };
  struct Case {
    milliseconds now;
    std::optional<std::string> label;
  };
  // The offer starts at 10:00:00 and ends at 10:15:00. At 10:05:30 there are 9:30 left, and one
  // second past the end there is no label. At 7:50:10 it is 2:24:50 to the end, and without the
  // hours that reads 24:50.
  for (const Case& sample :
       {Case{at(10, 0, 0), "15:00"}, Case{at(10, 5, 30), "09:30"}, Case{at(10, 15, 0), "00:00"},
        Case{at(10, 15, 1), std::nullopt}, Case{at(23, 0, 0), std::nullopt},
        // Before the start, on another day: only minutes and seconds of what is left.
        Case{at(9, 0, 0), "15:00"}, Case{at(7, 50, 10), "24:50"}}) {
    EXPECT_EQ(TimerMono::Countdown(at(10, 0, 0), sample.now), sample.label) << sample.now.count();
  }
}

TEST(TimerMonoText, TimesOfDayKeepTheirFractionOfASecond) {
  EXPECT_EQ(TimerMono::FormatTimeOfDay(hours(14) + minutes(5) + seconds(9)), "14:05:09");
  // A fraction is written with seven digits, so 123 ms become 1230000; a whole second gets no
  // fraction at all.
  EXPECT_EQ(TimerMono::FormatTimeOfDay(hours(14) + minutes(5) + seconds(9) + milliseconds(123)),
            "14:05:09.1230000");
  // Seven digits are accepted, but the result holds milliseconds, so 0.1234567 s comes back as 123
  // ms.
  EXPECT_EQ(TimerMono::ParseTimeOfDay("14:05:09.1234567"),
            hours(14) + minutes(5) + seconds(9) + milliseconds(123));
  // Midnight is a valid time of zero, not the empty result that a broken text gives.
  EXPECT_EQ(TimerMono::ParseTimeOfDay("00:00:00"), milliseconds(0));
  for (const char* broken :
       {"", "14:05", "24:00:00", "14:60:00", "14:05:09.", "14:05:09.12345678", "1a:05:09"})
    EXPECT_EQ(TimerMono::ParseTimeOfDay(broken), std::nullopt) << broken;
}

// Text takes the time that is left, not the time of day. A full day is written as 24:00:00 and
// does not wrap round to zero.
TEST(BlackFridayTimerText, AtMidnightADayIsLeft) {
  EXPECT_EQ(BlackFridayTimerDisplay::Text(hours(24) - milliseconds(0)), "24:00:00");
  EXPECT_EQ(BlackFridayTimerDisplay::Text(hours(9) + minutes(5) + seconds(30)), "09:05:30");
}

}  // namespace
}  // namespace dorvane
