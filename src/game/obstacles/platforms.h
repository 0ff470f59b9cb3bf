// Ground that does not stay put: moving platforms, the elevator, the crumbling platform and the flying
// blades.
#pragma once

#include "engine/animation/animator.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class Control;

/// On a platform's deck. The hero or blade that touches it moves with the deck's parent from then on.
class PlayerFixedPosition : public Component, public CollisionListener {
  void OnContactEnter(const Contact& contact) override;
};

/// Below a platform. A hero who falls through it continues from firm ground.
class FailMovePlatform : public Component, public CollisionListener {
 public:
  Handle<Object> dotRespawn;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// On the ground after a platform. It frees the arriving hero and blade from it.
class FinishObstacle : public Component, public CollisionListener {
 public:
  void DisActivateCollider();

 private:
  void OnTriggerEnter(Collider& other) override;
};

class ElevatorCalling : public Component {
 public:
  void CallElevator();
  static void SetTriggerAnimator(Animator& animator) { animator.SetTrigger("Call"); }
};

/// On a child of the elevator.
class PressedButton : public Component, public CollisionListener {
 public:
  void PressButton();

 private:
  void OnContactEnter(const Contact& contact) override;
  bool _firstPress = false;
};

/// Drops its pieces one by one, in a random order, from the first touch on.
class CrushPlatform : public Component, public CollisionListener {
 public:
  static constexpr float MinDelay = 0;
  static constexpr float MaxDelay = 0.1f;

  Routine StartDestroy();

  template <class T>
  static std::vector<T>& ShuffleArray(std::vector<T>& array) {
    for (int i = static_cast<int>(array.size()) - 1; i > 0; --i) {
      std::iter_swap(array.begin() + i, array.begin() + Use<Random>().Range(0, i + 1));
    }
    return array;
  }

  std::vector<Handle<Body>> _rigidbodies;
  /// Raised at the first touch, and when the last piece has gone.
  Event<> cracked, crumbled;

 private:
  void OnContactEnter(const Contact& contact) override;
  bool _isFirst = false;
};

/// Takes hold of the hero who enters it. Its animation moves the child "DotMove", and calls FinishMove.
class FlyPlayer : public Component, public CollisionListener {
 public:
  Routine MoveCenter(Handle<Object> transformPlayer);
  void FinishMove();

 private:
  void OnTriggerEnter(Collider& other) override;

  Handle<Control> _control;
  bool _isTriger = false;
};

}  // namespace dorvane
