#pragma once

#include <vector>

#include "game/screens/base_screen_controller.h"

namespace engine {
class Button;
}

namespace dorvane {

class IPauseMode;

namespace PauseScreenUIElements {
inline constexpr char RestartButton[] = "Button_Restart";
inline constexpr char ContinueButton[] = "Button_Continue";
inline constexpr char YesButton[] = "Button_Continue_Yes";
inline constexpr char NoButton[] = "Button_Continue_No";
}  // namespace PauseScreenUIElements

/// The pause menu, and the question before a restart. The game stands still for as long as it is on.
class PauseScreen : public BaseScreenController {
 public:
  void SetPausePreset();
  void SetRestartPreset();

  Handle<Object> PausePreset, RestartPreset;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Listen(const char* buttonName, void (PauseScreen::*handler)());
  void RestartButtonClicked();
  void ContinueButtonClicked();

  Handle<IPauseMode> _IPouseMode;
  std::vector<Handle<Button>> _buttons;
};

}  // namespace dorvane
