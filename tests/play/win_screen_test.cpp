/*
 * Plays the win screens as a player would: a level is won, buttons are tapped, adverts are watched
 * or left, and the saved balance and level are compared with what the screen promised. The prize
 * is settled on the way to the next level, so payment is checked after a reload or once the level
 * number has moved on. The last test builds a screen of its own around FinalScreen.
 */
#include "content/kit/kit.h"
#include "game/screens/final_buttons.h"
#include "game/screens/final_screen.h"
#include "game/screens/final_screen_custom.h"
#include "services/conditions.h"
#include "support/screens_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::StartsWith;
using WinScreenTest = ScreensTest;

TEST_F(WinScreenTest, ANewPlayerWinsMultipliesAndFindsItAllAfterARelaunch) {
  // GameTest's constructor sets this key to 1, so it has to go for the player to count as new.
  Prefs().Remove("GDPRSigned");
  TapWhenReady("Button_Play");
  ReachStart();
  TakeEvents();
  ASSERT_EQ(Command("autoplay").At("result").AsString(), "won");
  WaitUntilShown("Text_DiamondsNumber");
  const int result = std::stoi(TextOf("Text_DiamondsNumber"));
  const int stars = Prefs().GetInt("ResultLevelStars");
  EXPECT_GT(result, 0);
  EXPECT_GT(stars, 0);

  TapWhenReady("Button_GetX");
  WatchAdvert();
  Wait(2);
  const int reward = result * 5;
  EXPECT_EQ(TextOf("Text_DiamondsNumber"), std::to_string(reward));
  EXPECT_EQ(Balance(), 0) << "nothing is paid before Next";

  ExpectReload([&] {
    TapWhenReady("Button_NextLevel");
    Wait(2.3);
    EXPECT_EQ(TextOf("GlobalDiamonds"), std::to_string(reward));
  });
  std::vector<std::string> events = TakeEvents();
  // TakeEvents writes parameters as name=value, so this drops the events without a level. The
  // others keep their order, which ElementsAre checks.
  std::erase_if(events, [](const std::string& event) { return event.find("level=") == std::string::npos; });
  EXPECT_THAT(events, testing::ElementsAre(
                          "Level Started: level=1",
                          fmt::format("Level Finished: level=1 resultStars={} result='{}'", stars, result),
                          fmt::format("Increase Reward Clicked: level=1 score={}", result),
                          fmt::format("Reward Increased: level=1 score={}", reward)));

  Relaunch();
  ReachStart();
  EXPECT_EQ(Balance(), reward);
  // The default of 1 makes a missing key fail too.
  EXPECT_EQ(Prefs().GetInt("FirstLaunch", 1), 0);
  EXPECT_EQ(TextOf("GlobalDiamonds"), std::to_string(reward));
  EXPECT_EQ(TextOf("StartScreen/Text_Level"), "LEVEL 2");
}

TEST_F(WinScreenTest, WhatItCoversHasGoneBeforeItsRibbonAndStarsComeIn) {
  StartPlaying();
  FindComponent<GameManager>()->FinalState(50);
  ExpectTheWinScreenToComeOverNothingOf("QuillmarScreens/GameScreen/");
}

struct Kind {
  // The remote value that selects the kind. It also names the test case, so it must be unique and
  // hold only letters, digits and underscores.
  const char* key;
  int result;
  /// Two and a half seconds after the buttons came.
  const char* offer;
  const char* refusal;
  // The whole payment. Equal to `result` when the button leads on without an advert.
  int paid;
};

class MultiplierTest : public ScreensTest, public testing::WithParamInterface<Kind> {};

TEST_P(MultiplierTest, PaysWhatItsButtonSaidWhenPressed) {
  const Kind& kind = GetParam();
  RelaunchWithRemote(fmt::format(R"({{"final_screen_get_x_button_type": "{}"}})", kind.key));
  StartPlaying();
  Win(kind.result);
  WaitUntilShown("Button_GetX");
  Wait(2.5);
  EXPECT_EQ(TextOf("Button_GetX"), kind.offer);
  EXPECT_EQ(IsShown("Button_NoThanks") ? TextOf("Button_NoThanks") : "", kind.refusal);

  ExpectReload([&] {
    // Tap does not wait for the button to come to rest as TapWhenReady does, so the offer read
    // above is still the one pressed.
    Tap("Button_GetX");
    if (kind.paid == kind.result) return;
    WatchAdvert();
    TapWhenReady("Button_NextLevel");
  });
  EXPECT_EQ(Balance(), kind.paid);
  EXPECT_EQ(Level(), 2);
  // Times takes the comparison as 1 or 0: exactly one such event for "Default", none for the other
  // kinds.
  EXPECT_THAT(TakeEvents(), Contains(StartsWith("Unknown GetX")).Times(kind.key == std::string("Default")));
}

// A factor multiplies the result, as in 37 x 3 = 111. The "+150" of two_buttons is the full
// payment for 50, not an addition that would make 200.
INSTANTIATE_TEST_SUITE_P(Kinds, MultiplierTest,
                         testing::Values(Kind{"Default", 37, "GET x3", "NO, THANKS", 111},
                                         Kind{"reward_based", 999, "GET x10", "NO, THANKS", 9990},
                                         Kind{"countdown", 10, "GET x4", "NO, THANKS", 40},
                                         Kind{"reward_based_countdown", 1000, "GET x8", "NO, THANKS", 8000},
                                         Kind{"two_buttons", 50, "+150", "+50", 150},
                                         Kind{"next", 60, "NEXT", "", 60}),
                         [](const auto& info) { return info.param.key; });

TEST_F(WinScreenTest, ThePlainRewardIsPaidOnceHoweverThePlayerGoesOn) {
  StartPlaying();
  Win(40);
  ExpectReload([&] {
    TapWhenReady("Button_NoThanks");
    // A second way on, right after the tap: a balance of 80 would mean that both had paid.
    FindComponent<FinalScreenCustom>()->NextLevel(0);
  });
  EXPECT_EQ(Balance(), 40);
  EXPECT_EQ(Level(), 2);

  StartPlaying();
  Win(5);
  TapWhenReady("Button_GetX");
  // An advert that is left earns no multiplier, so the plain 5 is added: 40 + 5 = 45.
  LeaveAdvert();
  ExpectReload([&] { TapWhenReady("Button_NextLevel"); });
  EXPECT_EQ(Balance(), 45);

  Relaunch();
  Command("network off");
  Use<services::Conditions>().Set(services::Service::Ads, services::Condition::Failing);
  StartPlaying();
  Win(7);
  // A fall after the finish changes nothing.
  FindComponent<GameManager>()->FailState();
  // With no advert to be had, Button_NextLevel must come within 2 seconds, and 45 + 7 = 52 is the
  // new balance.
  ExpectReload([&] { TapWhenReady("Button_NextLevel", 2); });
  EXPECT_EQ(Balance(), 52);
  EXPECT_EQ(Level(), 4);
}

TEST_F(WinScreenTest, AReplayIsFreeForThreeStarsAndOtherwiseCostsAnAdvert) {
  StartPlaying();
  // Must be in place before the win, for three stars put up the free Button_Restart. The second
  // round does not set it.
  Prefs().SetInt("ResultLevelStars", 3);
  Win(40);
  TapWhenReady("FinalScreenSimple/Button_Restart");
  TapWhenReady("Button_Continue_No");
  TapWhenReady("FinalScreenSimple/Button_Restart");
  ExpectReload([&] { TapWhenReady("Button_Continue_Yes"); });

  StartPlaying();
  Win(40);
  ExpectReload([&] {
    TapWhenReady("Button_RestartForAdvert");
    EXPECT_FALSE(IsShown("FinalScreenSimple/Button_Restart"));
    WatchAdvert();
  });
  EXPECT_THAT(TakeEvents(), Contains(StartsWith("Rewarded Level Restarted")));
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(Level(), 1);
}

TEST_F(WinScreenTest, TheEndOfAMissionHasItsOwnScreenAndMovesTheCrystalColoursOnOnce) {
  // Winning level 7 ends a mission: the level goes to 8 and NumberCrystalLevel from 0 to 1, where
  // a second step would give 2.
  Prefs().SetInt("Level", 7);
  Prefs().SetInt("NumberCrystalLevel", 0);
  RelaunchWithRemote(R"({"location_finished_screen_enabled": true})");
  StartPlaying();
  Win(40);
  EXPECT_EQ(TextOf("FinalScreenMissionComplete/Ribbon/Face"), "MISSION COMPLETED");
  EXPECT_EQ(TextOf("Text_DiamondsNumber"), "40");
  TapWhenReady("Button_NoThanks");
  WaitUntil([] { return Level() == 8; });
  EXPECT_EQ(Prefs().GetInt("NumberCrystalLevel"), 1);
}

TEST_F(WinScreenTest, ThePlainerWinScreenMultipliesAndPaysToo) {
  Prefs().SetInt("Level", 7);
  Prefs().SetInt("NumberCrystalLevel", 0);
  StartPlaying();
  const auto screen = ui::Screen(Manager().Owner(), "PlainFinal");
  float y = 600;
  // Each call lowers y before using it, so the buttons stand at 400, 200, 0, -200 and -400.
  const auto button = [&](ui::Node parent, const char* name) {
    return ui::Button(parent, name, theme::Go, "").At({0, y -= 200});
  };
  const auto getX = button(screen, "Button_GetX");
  const auto noThanks = button(screen, "Button_NoThanks");
  const auto next = button(screen, "Button_NextLevel");
  button(screen, "Button_Restart");
  ui::Text(getX, "Text_GetX", "GET", theme::Outlined(40), {300, 80});
  ui::CountingNumber(screen, "Text_DiamondsNumber", theme::Outlined(40), {300, 80}).At({0, 600});
  ui::DiamondFlight(screen, "FinalDiamondFlight");
  const auto holder = ui::Group(screen, "Holder");
  button(holder, "Button_NoThanks");
  holder->Add<NextLevelEvent>();

  auto& logic = screen->Add<FinalScreen>();
  logic._diamondMainText = RequireWithTag("GlobalDiamonds").Require<DynamicChangeableNumber>();
  // The presets are the stages of the screen: offer and refusal, then the way on in their place,
  // then that hidden too.
  logic._mainPreset = ui::Preset(screen, "Main").Show({getX, noThanks});
  logic._RewardedClickedPreset = ui::Preset(screen, "Rewarded").Hide({getX, noThanks}).Show({next});
  logic._NextLevelClickedPreset = ui::Preset(screen, "Leaving").Hide({next});
  logic.SetDiamondResult(9);
  screen->SetActive(true);

  WaitUntilShown("Text_GetX");
  EXPECT_EQ(TextOf("Text_GetX"), "GET x2");
  TapWhenReady("Button_GetX");
  WatchAdvert();
  TapWhenReady("Button_NextLevel");
  WaitUntil([] { return Level() == 8; });
  EXPECT_EQ(Balance(), 18);
  EXPECT_EQ(Prefs().GetInt("NumberCrystalLevel"), 1);
}

}  // namespace
}  // namespace dorvane
