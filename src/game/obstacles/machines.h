// The screw and its gear, the press, and two helpers that keep like obstacles from looking alike.
#pragma once

#include "engine/animation/animator.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class Screw : public Component {
 public:
  /// It stops being in the way, and falls.
  void StopAnimation();
  void EnableBoxColliders(bool enable);

  std::vector<Handle<BoxCollider>> boxColliders;
};

/// On a grandchild of the screw: whatever touches it brings the screw down.
class GearPush : public Component, public CollisionListener {
  void OnTriggerEnter(Collider& other) override;
};

/// On a child of the press: the place where it crushes the hero.
class PressKilling : public Component, public CollisionListener {
 public:
  void PlayerKill(Object& player);

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Holds an obstacle's animation back for a while, then runs it at its own pace.
class ObstacleActiveTimer : public Component {
 public:
  Routine ActiveAnimator();

  float _timer = 0;
  float _speed = 1;
  Handle<Animator> _animator;

 private:
  void OnStart() override;
};

/// Repeats its object's texture one of several numbers of times.
class ObstacleMaterialSize : public Component {
 public:
  std::vector<float> _sizes;

 private:
  void OnStart() override;
};

}  // namespace dorvane
