// A machine seizes the blade with the hero on it, and flings it as hard as the aim panel says. The reward
// blocks where it lands do the rest.
#pragma once

#include "game/finishes/aim_panel.h"
#include "game/layers.h"

namespace dorvane {

class ThrowingFinish : public Component, public CollisionListener, public AimPanel {
 public:
  void AimSet(float kf) override;
  void ChangeCamera();

  Handle<Object> _startPoint;
  /// The moving part. Its first child's first child's first child is the holder, and that one's is the grip.
  Handle<Object> _rotator;
  Handle<Object> _finishStartBlock;
  /// The machine has the blade; it is about to throw it.
  Event<> loading, throwing;

 private:
  void OnStart() override;
  void OnTriggerStay(Collider& other) override;
  Routine SetFinalPosition(Handle<Object> blade);
  Routine ActiveHero();
};

/// A trigger that tells, once, of the blade.
class ThrowingFinishTriggerBox : public Component, public CollisionListener {
 public:
  Event<> _triggerEvent;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace dorvane
