/*
 * Plays through the menus to check when banners and interstitials appear and what they hold back.
 * The level is stored before the play that depends on it, and long waits carry the clock past the
 * minute between interstitials.
 */
#include "support/screens_test.h"

namespace dorvane {
namespace {

using LevelAdvertsTest = ScreensTest;

TEST_F(LevelAdvertsTest, ARestartGoesBehindAnInterstitialOnceAMinute) {
  const auto restart = [this] {
    StartPlaying();
    TapWhenReady("Button_Pause");
    TapWhenReady("PauseScreen/Button_Restart");
    WaitUntilShown("Button_Settings");
    Wait(2);
  };
  Prefs().SetInt("Level", 2);
  restart();
  EXPECT_FALSE(IsShown("Button_AdClose"));
  WaitUntilShown("Button_AdBanner");

  Wait(60);
  restart();
  // The open advert must keep taps from the button beneath it.
  EXPECT_FALSE(Player().CanTap("Button_Settings"));
  Tap("Button_AdClose");
  // This restart follows straight after an advert, so the minute has begun again.
  restart();
  EXPECT_FALSE(IsShown("Button_AdClose"));
}

TEST_F(LevelAdvertsTest, TheBannerComesFromTheRemoteStartLevelOn) {
  for (const int level : {3, 4}) {
    Prefs().SetInt("Level", level);
    RelaunchWithRemote(R"({"banner_start_level": 4})");
    ReachStart();
    Wait(3);
    EXPECT_EQ(IsShown("Button_AdBanner"), level >= 4) << level;
  }
}

TEST_F(LevelAdvertsTest, TheWinScreenWaitsForTheInterstitialToClose) {
  Prefs().SetInt("Level", 2);
  Wait(62);
  StartPlaying();
  FindComponent<GameManager>()->FinalState(100);
  WaitUntilShown("Button_AdClose");
  // Five seconds show that the win screen waits for the close, not for a timer.
  Wait(5);
  EXPECT_FALSE(IsOn("FinalScreen"));
  Tap("Button_AdClose");
  WaitUntil([] { return IsOn("FinalScreen"); });
}

}  // namespace
}  // namespace dorvane
