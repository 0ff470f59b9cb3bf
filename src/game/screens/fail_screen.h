#pragma once

#include "engine/ui/image.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

namespace FailScreenUIElements {
inline constexpr char ContinueButton[] = "Button_Continue";
inline constexpr char TryAgainButton[] = "Button_TapToTryAgain";
inline constexpr char NoThanksButton[] = "Button_NoThanks";
}  // namespace FailScreenUIElements

/// Offers a continue for an advert while a ring empties. The ring runs on under the advert.
class FailScreen : public BaseScreenController {
 public:
  Handle<Image> _timerImage;
  /// Seconds that the ring takes.
  float _waitingTime = 5;
  Handle<Object> MainPreset, TimeOutPreset;
  /// Raised when the advert has paid.
  Event<> ContinueEvent;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  Routine CountDown();
  void TimeOut();
  void ContinueClicked();
  void NoThanksClicked();

  bool _timerSeted = false;
};

/// A second way to continue: its child "Button_Continue_Active" puts the hero back after an advert.
class ReturnButton : public Component {
 public:
  static constexpr char ButtonName[] = "Button_Continue_Active";

 private:
  void OnStart() override;
  void ReturnPlayerOnGame();
  void ReturnPlayer();
};

/// Puts the hero back where he last stood, and goes on with the level.
void ResumeFailedLevel();

}  // namespace dorvane
