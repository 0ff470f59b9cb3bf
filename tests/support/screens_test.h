// The base of whole-game tests of the screens round a level.
#pragma once

#include "game/levels/game_manager.h"
#include "game/screens/quillmar_screens_manager.h"
#include "support/game_test.h"

namespace dorvane {

class ScreensTest : public GameTest {
 protected:
  /// Waits for the start screen, and for the adverts to load. Whatever opens by itself is dismissed.
  void ReachStart() {
    ClearPopUps();
    Wait(2);
    ClearPopUps();
  }
  /// Launches at the level and closes what opens before the offers: the missions from level 4, and the VIP
  /// offer on every launch but the first.
  void StartAt(int level) {
    Prefs().SetInt("Level", level);
    Wait(2.5);
    for (int round = 0; round < 3; ++round) {
      for (const char* close : {"DailyMissions/Button_Close", "FirstOption/Card/Button_Close"}) {
        if (Player().CanTap(close)) Tap(close);
        Wait(1);
      }
    }
  }
  /// The first touch, too short to move the hero.
  void StartPlaying() {
    ReachStart();
    Hold(0.02);
    WaitUntilShown("Button_Pause");
  }
  /// End the level as its finish, or a fall, would.
  void Win(int reward) {
    FindComponent<GameManager>()->FinalState(reward);
    WaitUntilShown("Text_DiamondsNumber");
  }
  void Fail() {
    FindComponent<GameManager>()->FailState();
    WaitUntilShown("FailScreen/Ribbon/Face");
  }

  /// Sits through a rewarded advert, or leaves it before it pays.
  void WatchAdvert(double seconds = 3.5) {
    WaitUntilShown("Button_AdClose");
    Wait(seconds);
    TapWhenReady("Button_AdClose");
    WaitUntilHidden("Button_AdClose");
    Wait(0.1);
  }
  void LeaveAdvert() { WatchAdvert(0.5); }

  /// Watches the win screen come in: once its ribbon or stars show, nothing of what it covers does.
  void ExpectTheWinScreenToComeOverNothingOf(std::string_view covered) {
    bool cameIn = false;
    for (int frame = 0; frame < 120 && !cameIn; ++frame) {
      Wait(1 / 60.0);
      const std::vector<ShownItem> shown = Use<Interface>().Shown();
      const auto has = [&](std::string_view part) {
        return std::ranges::any_of(
            shown, [&](const ShownItem& item) { return item.path.find(part) != std::string::npos; });
      };
      cameIn = has("FinalScreenSimple/Ribbon") || has("FinalScreenSimple/ResultStars");
      EXPECT_FALSE(cameIn && has(covered)) << "frame " << frame;
    }
    EXPECT_TRUE(cameIn);
  }

  /// Does something that must end in a fresh level scene.
  void ExpectReload(const std::function<void()>& action) {
    const Handle<GameManager> old = FindComponent<GameManager>();
    action();
    WaitUntil([&] { return !old; });
    ReachStart();
  }

  static QuillmarScreensManager& Manager() { return *FindComponent<QuillmarScreensManager>(); }
  static bool IsOn(std::string_view screen) { return Manager().Owner().Child(screen).IsActive(); }
  static int Balance() { return Prefs().GetInt("Currency"); }
  static int Level() { return Prefs().GetInt("Level", 1); }
};

}  // namespace dorvane
