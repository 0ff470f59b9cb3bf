/*
 * Keeps the game paused while the screen is enabled: OnEnable subscribes the buttons and switches
 * the pause on, and OnDisable undoes both. One object serves as menu and as restart question; the
 * screens manager picks the preset after switching it on. The two pairs of buttons share two
 * handlers.
 */
#include "game/screens/pause_screen.h"

#include "game/screens/level_loader.h"
#include "game/screens/pause_mode.h"
#include "game/screens/screen_tools.h"

namespace dorvane {

void PauseScreen::OnEnable() {
  using namespace PauseScreenUIElements;
  BaseScreenController::OnEnable();
  _IPouseMode = FindComponent<PauseMode>();
  Listen(RestartButton, &PauseScreen::RestartButtonClicked);
  Listen(YesButton, &PauseScreen::RestartButtonClicked);
  Listen(ContinueButton, &PauseScreen::ContinueButtonClicked);
  Listen(NoButton, &PauseScreen::ContinueButtonClicked);
  _IPouseMode->SetPauseOn();
}

void PauseScreen::OnDisable() {
  // OnEnable subscribes afresh at each showing, so a handler left behind would run twice for one
  // click.
  for (const auto& button : std::exchange(_buttons, {})) {
    if (button) button->clicked.Unsubscribe(*this);
  }
  if (_IPouseMode) _IPouseMode->SetPauseOff();
}

void PauseScreen::Listen(const char* buttonName, void (PauseScreen::*handler)()) {
  _buttons.emplace_back(GetElement(buttonName)->Require<Button>())->clicked.Subscribe(*this, handler);
}

void PauseScreen::SetPausePreset() {
  Analytics().LevelPaused(_baseWrapper->GetCurrentLevel());
  PausePreset->SetActive(true);
  RestartPreset->SetActive(false);
}

void PauseScreen::SetRestartPreset() {
  PausePreset->SetActive(false);
  RestartPreset->SetActive(true);
}

void PauseScreen::RestartButtonClicked() {
  PlayClick();
  Analytics().LevelRestarted(_baseWrapper->GetCurrentLevel());
  // An interstitial may come before the reload, and another click meanwhile would ask for a second
  // one.
  for (const auto& button : _buttons) button->interactable = false;
  _levelLoader->ReloadScene("level_fail");
}

void PauseScreen::ContinueButtonClicked() {
  PlayClick();
  _scenManager->HidePauseScreen();
}

}  // namespace dorvane
