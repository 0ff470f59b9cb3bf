/*
 * Plays the screens as a player would, by tapping named buttons and waiting, then checks what is
 * shown, kept in the preferences or reported as events. Most of the single tests open, close,
 * pause or fail and look at what the manager leaves behind. The parameterized fixture relaunches
 * in a given language and size, walks through the screens and holds what the main canvas shows to
 * its box and to the banner's edge. Taking the events also clears them, so a take before a step
 * limits the next check to that step. Many waits are part of the test, as they place a touch
 * before, during or after a screen's change.
 */
#include "content/theme.h"
#include "engine/ui/slider.h"
#include "game/hero/control.h"
#include "game/levels/level_progress_slider_info.h"
#include "game/offers/show_no_ads.h"
#include "services/ads/test_adverts.h"
#include "support/shop_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;
using LevelScreensTest = ScreensTest;

TEST_F(LevelScreensTest, TheSettingsOpenAgainAndKeepTheirChoices) {
  ReachStart();
  EXPECT_TRUE(Manager().OnlyStartScreenActive());
  // Clears what the launch reported, so that the exact list further down holds only what was done
  // in the settings.
  TakeEvents();
  TapWhenReady("Button_Settings");
  TapWhenReady("Toggle_Sound");
  Wait(1);
  // Turned back within half a second, so not reported.
  Tap("Toggle_Haptic");
  Wait(0.3);
  Tap("Toggle_Haptic");
  Wait(1);
  EXPECT_FALSE(IsShown("Button_Restore")) << "only an iPhone restores";
  Tap("Button_Close");
  Wait(0.5);
  EXPECT_THAT(TakeEvents(), ElementsAre("Settings Clicked", "Sound Changed: value='off'"));
  EXPECT_FALSE(IsOn("Settings"));
  EXPECT_FALSE(Manager().OnlyStartScreenActive());

  TapWhenReady("Button_Settings");
  TapWhenReady("Button_GDPR");
  EXPECT_THAT(Use<Device>().OpenedUrls(), testing::SizeIs(1));
  EXPECT_EQ(TextOf("Text_Version"), "Dorvane 1.0.0");

  Relaunch();
  TapWhenReady("Button_Settings");
  Wait(1);
  // Each default is the opposite of the value expected, so a key that was never written fails here
  // instead of passing by its default.
  EXPECT_EQ(Prefs().GetInt("SettingsSound", 1), 0);
  EXPECT_EQ(Prefs().GetInt("SettingsHaptic", 0), 1);
  Tap("Toggle_Sound");
  EXPECT_EQ(Prefs().GetInt("SettingsSound", 0), 1);
}

TEST_F(LevelScreensTest, APauseStopsTheGameUntilContinueOrRestart) {
  StartPlaying();
  // The second round shows that continuing leaves a game that can be paused again in the same way.
  for (int round = 0; round < 2; ++round) {
    TakeEvents();
    TapWhenReady("Button_Pause");
    // Read after the tap, when the game already stands: the wait below must leave the count where
    // it is, and the wait after continuing must move it on.
    const auto step = Use<Clock>().Step();
    Wait(1);
    EXPECT_EQ(Use<Clock>().Step(), step);
    EXPECT_THAT(TakeEvents(), ElementsAre("Level Paused: level=1", "Level Paused: level=1"));
    TapWhenReady("PauseScreen/Button_Continue");
    Wait(0.5);
    EXPECT_GT(Use<Clock>().Step(), step);
  }
  TapWhenReady("Button_Pause");
  ExpectReload([&] { TapWhenReady("PauseScreen/Button_Restart"); });
  EXPECT_THAT(TakeEvents(), Contains("Level Restarted: level=1").Times(1));
  // The restart was made from a paused game. If the reload kept the pause's time scale, the new
  // level would stand still.
  EXPECT_EQ(Use<Clock>().TimeScale(), 1);

  // The second way to restart is the game screen's own button, with no pause before it.
  StartPlaying();
  ExpectReload([&] { TapWhenReady("GameScreen/Button_Restart"); });
  EXPECT_EQ(Level(), 1);
}

TEST_F(LevelScreensTest, EachScreenComesBackWithItsWayOnOnlineAndOffline) {
  using Switch = void (QuillmarScreensManager::*)();
  using Screens = QuillmarScreensManager;
  // Each row pairs a show and a hide with the button that proves the screen usable. The restart
  // screen is taken down by the pause screen's hide.
  const struct {
    Switch show, hide;
    // A row that names no offline button uses its online one. Only the fail screen gives two,
    // since its way on differs without a connection.
    const char *online, *offline = online;
  } screens[] = {
      {&Screens::ShowStartScreen, &Screens::HideStartScreen, "Button_Settings"},
      {&Screens::ShowSettingsScreen, &Screens::HideSettingsScreen, "Button_Close"},
      {&Screens::ShowGDPRScreen, &Screens::HideGDPRScreen, "GDPR/Button_Play"},
      {&Screens::ShowGameScreen, &Screens::HideGameScreen, "Button_Pause"},
      {&Screens::ShowPauseScreen, &Screens::HidePauseScreen, "PauseScreen/Button_Continue"},
      {&Screens::ShowRestartScreen, &Screens::HidePauseScreen, "Button_Continue_No"},
      {&Screens::ShowFailScreen, &Screens::HideFailScreen, "FailScreen/Button_NoThanks",
       "Button_TapToTryAgain"},
  };
  ReachStart();
  // The last pass goes back online, to show that a screen shown offline recovers once the
  // connection returns.
  for (const bool isOnline : {true, false, true}) {
    Use<Device>().SetOnline(isOnline);
    for (const auto& screen : screens) {
      const char* wayOn = isOnline ? screen.online : screen.offline;
      std::invoke(screen.show, Manager());
      // Long enough for the screen to come in fully, because CanTap asks for a button that takes a
      // touch and not merely one that is drawn.
      Wait(1.5);
      EXPECT_TRUE(Player().CanTap(wayOn)) << wayOn;
      std::invoke(screen.hide, Manager());
      Wait(0.4);
      EXPECT_FALSE(IsShown(wayOn)) << wayOn;
    }
  }
}

TEST_F(LevelScreensTest, AHideIsNotLostToAnotherHideNorAShowToAHide) {
  StartPlaying();
  TapWhenReady("Button_Pause");
  TapWhenReady("PauseScreen/Button_Continue");
  // The pause screen is still on its way out at this moment. Hiding a different screen must not
  // cancel that, or the pause would stay up and time would stay stopped.
  Manager().HideSettingsScreen();
  Wait(0.4);
  EXPECT_FALSE(IsOn("PauseScreen"));
  EXPECT_EQ(Use<Clock>().TimeScale(), 1);

  Manager().HideGameScreen();
  // Falls inside the hide, so the show meets a screen that is half gone. The later call has to
  // win, or the old hide would finish and take the buttons away.
  Wait(0.1);
  Manager().ShowGameScreen();
  Wait(1);
  EXPECT_TRUE(Player().CanTap("Button_Pause"));
}

/// Three pop-ups that open over the start screen, each with its way out.
const std::pair<void (QuillmarScreensManager::*)(), const char*> PopUpsOverTheStart[]{
    {&QuillmarScreensManager::ShowDailyMissionsScreen, "DailyMissions/Button_Close"},
    {&QuillmarScreensManager::ShowSettingsScreen, "Settings/Card/Button_Close"},
    {&QuillmarScreensManager::ShowVipSubscriptionScreen, "FirstOption/Card/Button_Close"}};

TEST_F(LevelScreensTest, ATouchAsAPopUpOpensIsThePopUpsAndTheLevelWaitsForTheNext) {
  Prefs().SetInt("Level", 6);
  ReachStart();
  for (const auto& [show, close] : PopUpsOverTheStart) {
    // Names the pop-up in a failure, which the shared loop body would otherwise leave unclear.
    SCOPED_TRACE(close);
    TakeEvents();
    // In the same frame, before the pop-up has been drawn.
    (Manager().*show)();
    // The press comes before the pop-up is drawn and the release two frames later. Neither half
    // may count as the touch on the start screen that begins the level.
    Player().Press();
    Player().RunFrames(2);
    Player().Release();
    Wait(1);
    EXPECT_THAT(TakeEvents(), Not(Contains(StartsWith("Level Started"))));
    TapWhenReady(close);
    Wait(1);
  }
  // Shows that the event does come once the pop-ups are closed, so its absence in the loop means
  // something.
  StartPlaying();
  EXPECT_THAT(TakeEvents(), Contains(StartsWith("Level Started")));
}

// The touch beside the card is the dimming's while it is still clear, and the dimming ends as dark as its
// colour.
TEST_F(LevelScreensTest, APopUpsDimmingTakesATouchFromItsFirstFrameAndDarkensToItsShade) {
  Prefs().SetInt("Level", 6);
  ReachStart();
  // A point near the left edge, outside the card of each of the three pop-ups, so that only the
  // dimming can be hit there.
  const Vec2 beside{4, Interface::ScreenSize().y * 0.3f};
  for (const auto& [show, close] : PopUpsOverTheStart) {
    SCOPED_TRACE(close);
    (Manager().*show)();
    Player().RunFrames(1);
    const Handle<Object> hit = Use<Interface>().HitTest(beside);
    // An assertion that ends the test, because the next line reads the object that was hit.
    ASSERT_TRUE(hit && hit->Name() == "Dim") << (hit ? hit->Path() : "nothing");
    const Image& dim = hit->Require<Image>();
    // After one frame the dimming is less than half as dark as it will be, yet it already takes
    // the touch.
    EXPECT_LT(dim.color.a, theme::Dimming.a / 2);
    Wait(1);
    EXPECT_FLOAT_EQ(dim.color.a, theme::Dimming.a);
    // The darkness was compared above with a tolerance. Here both alphas are set to 1, so that
    // only the shade itself is compared.
    EXPECT_EQ(dim.color.WithAlpha(1), theme::Dimming.WithAlpha(1));
    TapWhenReady(close);
    Wait(1);
  }
}

TEST_F(LevelScreensTest, AButtonOfAScreenOnItsWayOutIsTouchedNoMore) {
  Prefs().SetInt("Level", 6);
  ReachStart();
  // The place is noted while the button is shown, as the later tap goes to a point and not to a
  // name. The value call throws if the button is not there.
  const Vec2 missions = Player().FindShown("Button_DailyMissions").value().rect.Center();
  // Started as the start screen comes back, before its buttons are all on.
  Manager().ShowBladeStorageScreen();
  Wait(1);
  Manager().ShowStartScreen();
  Hold(0.02);
  Player().TapAt(missions);
  Wait(1);
  EXPECT_FALSE(IsOn("DailyMissions"));
  // The tap was not swallowed either: it began the level, so the game screen is up.
  EXPECT_TRUE(Player().CanTap("Button_Pause"));
}

TEST_F(LevelScreensTest, ALevelIsSkippedOnlyForAWholeAdvert) {
  StartPlaying();
  TapWhenReady("Button_LevelSkip");
  // An advert left early earns nothing, so the level must still be the first.
  LeaveAdvert();
  EXPECT_EQ(Level(), 1);
  ExpectReload([&] {
    Wait(2);
    TapWhenReady("Button_LevelSkip");
    WatchAdvert();
  });
  EXPECT_EQ(TextOf("StartScreen/Text_Level"), "LEVEL 2");
  // The button was tapped twice, but only the advert watched to its end counts as a skip.
  EXPECT_THAT(TakeEvents(), Contains("Rewarded Level Skipped: level=1").Times(1));

  StartPlaying();
  WaitUntilShown("Button_LevelSkip");
  // Without a connection no advert can be watched, so the offer has to go away while the level is
  // being played.
  Command("network off");
  WaitUntilHidden("Button_LevelSkip", 1.5);
}

TEST_F(LevelScreensTest, BothContinuesPutAFallenHeroBackForAnAdvert) {
  // A balance to be found unchanged at the end, which shows that neither continue costs currency.
  Prefs().SetInt("Currency", 70);
  StartPlaying();
  // Two falls in the same run, each undone through a different button.
  for (const char* button : {"FailScreen/Button_Continue", "Button_Continue_Active"}) {
    Wait(2);
    // Puts the hero far below the road, and the short hold gives the game time to count it as a
    // fail. A height above -10 afterwards means he was lifted back.
    Control::Instance->Owner().SetPosition({0, -45, 0});
    Hold(0.3);
    TapWhenReady(button);
    WatchAdvert();
    Wait(1);
    EXPECT_GT(Control::Instance->Owner().Position().y, -10) << button;
    EXPECT_FALSE(IsOn("FailScreen"));
    EXPECT_TRUE(Player().CanTap("Button_Pause"));
  }
  EXPECT_THAT(TakeEvents(), Contains(testing::StartsWith("Level Failed: level=1")).Times(2));
  EXPECT_EQ(Balance(), 70);
}

TEST_F(LevelScreensTest, AFailAlwaysLeadsToAnotherTry) {
  StartPlaying();
  Fail();
  ExpectReload([&] { TapWhenReady("FailScreen/Button_NoThanks"); });

  StartPlaying();
  Fail();
  TapWhenReady("FailScreen/Button_Continue");
  LeaveAdvert();
  // After the abandoned advert the offer is given time to run out, and only then does the button
  // for another try appear.
  WaitUntilShown("Button_TapToTryAgain", 6);
  Wait(3);
  EXPECT_FALSE(IsShown("FailScreen/Button_Continue")) << "the offer is over";
  ExpectReload([&] { Tap("Button_TapToTryAgain"); });

  Command("network off");
  StartPlaying();
  Fail();
  // Offline there is no offer to wait for, so the other try must be ready within a second instead
  // of six.
  EXPECT_FALSE(IsShown("FailScreen/Button_Continue"));
  ExpectReload([&] { TapWhenReady("Button_TapToTryAgain", 1); });
  EXPECT_EQ(Level(), 1);
}

TEST_F(LevelScreensTest, TheProgressBarAwardsOneStarAtATime) {
  StartPlaying();
  Wait(0.5);
  LevelProgressSliderInfo& bar = *FindComponent<LevelProgressSliderInfo>();
  auto& slider = bar.Owner().Require<Slider>();
  // The level's own range is checked before the next line replaces it with round figures.
  EXPECT_GT(slider.Max(), 0);
  slider.SetRange(0, 200);
  // Of 200, 59 is just under 30 % and earns nothing, 120 is 60 % and earns two stars, 179 is 89.5
  // % and still earns two. A value past the maximum, 500, earns all three.
  for (const auto& [cubes, stars] : {std::pair{59, 0}, {120, 2}, {179, 2}, {500, 3}}) {
    bar.SetCurrentValue(cubes);
    EXPECT_EQ(Prefs().GetInt("ResultLevelStars"), stars) << cubes;
  }
  // The value leapt from 59 to 120, straight to two stars, so the second star was lit and the
  // first was passed over.
  EXPECT_NE(bar.firstStar->sprite, bar.activeStar);
  EXPECT_EQ(bar.secondStar->sprite, bar.activeStar);
}

TEST_F(LevelScreensTest, TheSprintBarMarksTheWayToTheShopAndTheFinish) {
  // Turns the bar into a short string, one character for each mark in the order shown: the first
  // letter of a level's name, $ for the shop's icon and * for another icon.
  const auto marks = [&] {
    ReachStart();
    std::string row;
    for (const ShownItem& item : Use<Interface>().Shown()) {
      if (item.path.find("WorldsProgressBar") == std::string::npos) continue;
      const std::string& name = item.object->Name();
      if (name.ends_with("Level") || name == "LevelPassed") row += name.front();
      if (name == "Icon") row += item.path.find("Shop") == std::string::npos ? "*" : "$";
    }
    return row;
  };
  Prefs().SetInt("Level", 3);
  // Level 3 gives two passed levels, the current one, four still to come and the finish.
  EXPECT_EQ(marks(), "LLCFFFF*");
  RelaunchWithRemote(R"({"shop_start_level": 5})");
  // The shop's mark stands after the fifth level. The saved level outlives the relaunch, so the
  // rest of the row is unchanged.
  EXPECT_EQ(marks(), "LLCFF$FF*");
  RelaunchWithRemote(R"({"randomize_levels": true})");
  EXPECT_EQ(marks(), "");
}

struct Setting {
  const char* language;
  glm::ivec2 size;
};
// GoogleTest finds this by its name and uses it to print a case, instead of dumping the bytes of
// the struct.
void PrintTo(const Setting& setting, std::ostream* out) {
  *out << setting.language << " at " << setting.size.x << "x" << setting.size.y;
}

class ScreenFitTest : public ShopTest, public testing::WithParamInterface<Setting> {
 protected:
  /// Launches again in the language and at the size of the case.
  void RelaunchInSetting() {
    // The options take effect at a launch, so they are set before it.
    options.language = GetParam().language;
    options.size = GetParam().size;
    Relaunch();
  }
  void ExpectEverythingFits() {
    Wait(2);
    // The banner's height is in canvas units while the items' rectangles are in pixels, so it is
    // scaled before it is taken from the bottom of the window.
    const float scale = RequireObject("CanvasQuillmar").Require<Canvas>().PixelsPerUnit();
    const float bannerTop = static_cast<float>(options.size.y) - services::BannerHeight * scale;
    for (const ShownItem& item : Use<Interface>().Shown()) {
      if (!item.path.starts_with("CanvasQuillmar")) continue;
      EXPECT_TRUE(item.fits) << item.path << ": " << item.text.value_or("");
      // Only what can be tapped must clear the banner; plain text and pictures may lie behind it.
      EXPECT_TRUE(!item.tappable || item.rect.Max().y <= bannerTop) << item.path << " is under the banner";
    }
  }
};

TEST_P(ScreenFitTest, EveryTextFitsAndNoButtonIsUnderTheBanner) {
  // A long number makes the currency text as wide as it is likely to get. The large win further
  // down does the same for the prize.
  Prefs().SetInt("Currency", 12'345'678);
  RelaunchInSetting();
  TapWhenReady("Button_Settings");
  ExpectEverythingFits();
  TapWhenReady("Button_Close");
  StartPlaying();
  TapWhenReady("Button_Pause");
  ExpectEverythingFits();
  TapWhenReady("PauseScreen/Button_Continue");
  Wait(0.5);
  Fail();
  ExpectEverythingFits();
  WaitUntilShown("Button_TapToTryAgain");
  ExpectEverythingFits();
  Win(123'456);
  ExpectEverythingFits();
  Manager().ShowRestartScreen();
  ExpectEverythingFits();
}

using RowOfButtonsTest = ShopTest;

TEST_F(RowOfButtonsTest, ButtonsThatStandTogetherShareOneTextSize) {
  const auto sizeOf = [](std::string_view button) {
    // The size after layout, so it includes any shrinking done to make the text fit.
    return RequireObject(button).GetInChildren<Label>()->Layout().size;
  };
  options.language = "de";
  // The restore button stands beside the privacy button only where the store restores.
  Use<Device>().SetPlatform(DevicePlatform::IPhone);
  Relaunch();
  Use<Device>().SetPlatform(DevicePlatform::IPhone);
  TapWhenReady("Button_Settings");
  EXPECT_EQ(sizeOf("Button_Shop"), sizeOf("Button_NoAds")) << "KEINE WERBUNG beside SHOP";
  EXPECT_GE(sizeOf("Button_NoAds"), 30) << "two lines before it shrinks below a readable size";
  EXPECT_EQ(sizeOf("Button_Restore"), sizeOf("Button_GDPR"));
}

TEST_P(ScreenFitTest, SoItIsOnTheScreensOfPrizes) {
  // Makes the daily bonus due, so that its claim screen opens after the launch.
  Prefs().SetInt("DaysForWaiting", 1);
  RelaunchInSetting();
  WaitUntilShown("Button_Claim");
  ExpectEverythingFits();
  ClearPopUps();
  using Screens = QuillmarScreensManager;
  for (const auto show : {&Screens::ShowDailyMissionsScreen, &Screens::ShowChestBox, &Screens::ShowChestRoom,
                          &Screens::ShowRateUsScreen}) {
    (Manager().*show)();
    ExpectEverythingFits();
  }
  for (int option = 1; option <= 4; ++option) {
    Manager().ShowVipLevelScreen(option);
    ExpectEverythingFits();
  }
}

TEST_P(ScreenFitTest, SoItIsInTheShopsTheOffersAndTheBooths) {
  Prefs().SetInt("Currency", 12'345'678);
  RelaunchInSetting();
  ReachStart();
  ExpectEverythingFits();
  TapWhenReady("Button_Shop");
  for (int shelf = 0; shelf < 4; ++shelf) {
    TapWhenReady(fmt::format("Tab{}", shelf));
    ExpectEverythingFits();
  }
  TapWhenReady("Button_Back");
  Give(503);  // The storage opens from the next launch.
  Relaunch();
  ReachStart();
  TapWhenReady("Button_ShopStorage");
  ExpectEverythingFits();
  TapWhenReady("Button_Back");

  // The No-Ads bundle and the special offer, at its full price and then on sale.
  for (const int level : {5, 15}) {
    Relaunch();
    StartAt(level);
    WaitUntilShown("BundleCard/Card");
    ExpectEverythingFits();
    TapWhenReady("Button_BundleClose");
    WaitUntilShown("OfferCard/Card");
    ExpectEverythingFits();
  }

  // The older No-Ads pop-up, in both its variants, on its level; it does not open in Chinese.
  if (std::string_view(GetParam().language) != "zh") {
    Prefs().SetInt("FirstLaunch", 0);
    for (const int option : {1, 2}) {
      // Clears the note that the pop-up has been shown, or the second variant would not open.
      Prefs().SetInt(ShowNoAds::IsShowLevelNoAdsShowing, 0);
      // Doubled braces stand for single ones in a format string, so option 1 gives
      // {"noads_popup_option_index": 1}.
      RelaunchWithRemote(fmt::format(R"({{"noads_popup_option_index": {}}})", option));
      StartAt(50);
      WaitUntilShown(fmt::format("NoAdsPopUpOption{}/Panel/BackGround", option));
      ExpectEverythingFits();
    }
  }

  // The blades' booth, then the cases' room, before and after a free case.
  for (const int segment : {0, 1}) {
    StartBoothLevel(segment, 12'345'678);
    SwingIntoBooth();
    ASSERT_TRUE(IsOn("NativeShopScreen"));
    ExpectEverythingFits();
  }
  // The room of the second pass is still open, so its free case can be tapped without entering
  // again.
  Tap("Case1/Button_Free");
  ExpectEverythingFits();

  // Last, as it grants every product.
  Relaunch();
  AwaitOffer();
  for (int page = 1; page <= 5; ++page) {
    Tap(fmt::format("Dot_{}", page));
    ExpectEverythingFits();
  }
  Subscribe();
  ExpectEverythingFits();
}

constexpr glm::ivec2 Window{1600, 900};
/// Large enough to count as a tablet, as the window above does too.
constexpr glm::ivec2 Tablet{1536, 2048};
// Each name is the width to height ratio, as 540 by 1260 is 9 to 21, and becomes part of the
// test's name.
constexpr std::pair<const char*, glm::ivec2> Sizes[] = {
    {"9x21", {540, 1260}}, {"9x16", {540, 960}}, {"3x4", {720, 960}}};

// Two large sizes in English and three phone or tablet shapes in each of eleven languages make 35
// settings, and each runs through all the tests of the fixture.
std::vector<Setting> AllSettings() {
  std::vector<Setting> settings{{"en", Window}, {"en", Tablet}};
  for (const char* language : {"en", "ru", "es", "de", "fr", "it", "pt", "zh", "ja", "ko", "th"}) {
    for (const auto& [name, size] : Sizes) settings.push_back({language, size});
  }
  return settings;
}

// GoogleTest needs names that are unique and made of letters, digits and underscores, such as
// de_9x16. A size not in the table is one of the two large ones, so en_tablet or en_window.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenFitTest, testing::ValuesIn(AllSettings()), [](const auto& info) {
  const Setting& setting = info.param;
  const auto size = std::ranges::find(Sizes, setting.size, [](const auto& entry) { return entry.second; });
  if (size != std::end(Sizes)) return fmt::format("{}_{}", setting.language, size->first);
  return fmt::format("{}_{}", setting.language, setting.size == Tablet ? "tablet" : "window");
});

}  // namespace
}  // namespace dorvane
