/*
 * A tap freezes the arrow, turns its angle into a power, hands that to the finish that activated
 * the panel, and destroys the panel.
 */
#include "game/finishes/aim_panel.h"

namespace dorvane {

void AimPanel::ActiveAimPanel() {
  auto& panel = RequireObject(AimPanelName).Require<ThrowingFinishAim>();
  panel.ActivePanel();
  panel.SetThrowingFinish(this);
}

void ThrowingFinishAim::ActivePanel() {
  _arrowAnimator->SetEnabled(true);
  activated.Raise();
}

void ThrowingFinishAim::AimClicked() {
  if (Owner().IsBeingDestroyed()) return;
  _arrowAnimator->SetEnabled(false);
  const float kf = FindPowerKf();
  stopped.Raise(kf);
  _throwingFinish->AimSet(kf);
  Owner().Destroy();
}

float ThrowingFinishAim::FindPowerKf() const {
  float angle = EulerAngles(_arrowObject->LocalRotation()).z;
  // Angles come as 0 to 360. A lean of 330 becomes -30, giving 1 - 30/60 = 0.5.
  if (angle > _shitAngle) angle -= 360;
  const float power = std::abs(1 - std::abs(angle - _perfectAngle) / _shitAngle);
  return power <= 1 ? power : 0;
}

}  // namespace dorvane
