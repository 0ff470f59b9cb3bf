#pragma once

#include "game/screens/base_screen_controller.h"

namespace dorvane {

namespace GameScreenUIElements {
inline constexpr char RestartButton[] = "Button_Restart";
inline constexpr char PauseButton[] = "Button_Pause";
inline constexpr char SkipLevelButton[] = "Button_LevelSkip";
}  // namespace GameScreenUIElements

/// The buttons that are there during play.
class GameScreen : public BaseScreenController {
 private:
  void OnStart() override;
  void PauseClicked();
  void RestartClicked();
  void SkipLevelClicked();
  void SkipLevel();
};

}  // namespace dorvane
