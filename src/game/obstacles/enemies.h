// Enemy figures beside the road, and what knocks them out: the cauldron's balls and the anvil.
#pragma once

#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

/// What else happens to a figure that is knocked out.
class AfterKill {
 public:
  virtual ~AfterKill() = default;
  virtual void operator()() = 0;
};

/// It idles in one of five poses until something named "Sphere" enters its trigger, and then goes limp.
class EnemyKill : public Component, public CollisionListener {
 public:
  void Kill();
  void AddForceAfterKill();
  void RigidbodiesAsKinematic(bool isKinematic);
  Routine SetNUmberAnimation();
  void ChangeNumber();

  /// Its body parts, at least nine. The eighth and ninth take the blow.
  std::vector<Handle<Body>> _rigidbodies;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  int _lastNumber = 0;
};

/// The figure vanishes in a puff.
class BoomAfterKill : public Component, public AfterKill {
 public:
  void operator()() override;
};

/// A ball that, once let go, gathers speed towards the camera.
class SharKiller : public Component, public CollisionListener {
 public:
  void SetForce();

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnContactEnter(const Contact& contact) override { OnTriggerEnter(contact.other); }
  bool _isForce = false;
};

class SharKillerController : public Component {
 public:
  void SetForce();
  std::vector<Handle<SharKiller>> sharKillers;
};

class AnvilFall : public Component, public CollisionListener {
  void OnTriggerEnter(Collider& other) override;
  void OnContactEnter(const Contact& contact) override;
  bool _firstFall = false;
};

}  // namespace dorvane
