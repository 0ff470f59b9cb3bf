// What moves in a booth.
#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace dorvane {

/// Floats up and down for as long as it exists.
class NativeShopCharacterAnimation : public Component {
 public:
  void OnStartCalled() { StartRoutine(Float()); }

  Curve _moveAnimationCurve;

 private:
  Routine Float();
};

class NativeShopFanCycle : public Component {
  void OnPhysicsStep() override { Owner().Rotate({0, 10, 0}); }
};

class SpotlightEffects : public Component {
  void OnPhysicsStep() override { Owner().Rotate({0, 0, 0.5f}); }
};

/// Rebuilds the blade under the hero in another skin, at once.
class NativeShopReceiver : public Component {
 public:
  void UpdateBladeSkin(int index);
};

}  // namespace dorvane
