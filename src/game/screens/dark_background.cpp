/*
 * Fades an image by stepping its alpha in routines; `_disappearing` tells Appear whether a
 * fade-out has been started since the last enable.
 */
#include "game/screens/dark_background.h"

namespace dorvane {
namespace {

constexpr float FadeInInterval = 0.01f;

}  // namespace

void DarkBackground::OnEnable() {
  _backGroundImage = Owner().Child(0).Require<Image>();
  _backGroundImage->color = _color.WithAlpha(0);
  _backGroundImage->Owner().SetActive(true);
  _disappearing = false;
  StartRoutine(FadeIn());
}

void DarkBackground::Disappear() {
  if (!Owner().IsActive()) return;
  StopAllRoutines();
  _disappearing = true;
  StartRoutine(FadeOut());
}

void DarkBackground::Appear() {
  // Switching off first makes OnEnable run again; an object that is still active would otherwise
  // just go on fading out.
  if (_disappearing) Owner().SetActive(false);
  Owner().SetActive(true);
}

Routine DarkBackground::FadeIn() {
  // The test comes before the step, so the alpha can end slightly above the maximum: steps of 0.06
  // towards 0.7 stop near 0.72.
  while (_backGroundImage->color.a <= _maxAlpha) {
    _backGroundImage->color.a += _dimmingSpeed;
    co_await RealSeconds(FadeInInterval);
  }
}

Routine DarkBackground::FadeOut() {
  for (float alpha = _backGroundImage->color.a; _backGroundImage->color.a > 0; alpha -= _dimmingSpeed) {
    _backGroundImage->color.a = alpha;
    co_await PhysicsStep();
  }
  Owner().SetActive(false);
}

}  // namespace dorvane
