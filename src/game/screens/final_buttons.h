// The win screen's ways of playing the level again, and the hooks on its ways onward.
#pragma once

#include "game/prelude.h"

namespace dorvane {

/// After a delay, shows the free restart to whoever has earned it, or else the one for an advert.
class CustomFinalButtonsController : public Component {
 public:
  bool IsSubscribe() const { return _isSubscribe; }
  void SetIsSubscribe(bool value) { _isSubscribe = value; }

  Handle<Object> defaultButtonRestart, rewardButtonRestart;
  float delayButtonsShow = 0;

 private:
  void OnStart() override;
  void ShowButtons();

  bool _isSubscribe = false;
};

class CustomReloadScene : public Component {
 public:
  /// Plays the same level again once an advert has paid.
  void ReloadSceneForRewarded();
};

/// On a multiplier holder, does what is due between levels at a click on Next or No-thanks. FinalScreenCustom
/// does that itself, so beside one it would be done twice.
class NextLevelEvent : public Component {
 public:
  static constexpr char NameButtonNextLevel[] = "Button_NextLevel";
  static constexpr char NameButtonNoThanks[] = "Button_NoThanks";

 private:
  void OnStart() override;
};

}  // namespace dorvane
