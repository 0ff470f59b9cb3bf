// A collider follows its object's place and scale, and belongs to the nearest Body on or above its object;
// with none it is part of the scenery. Triggers stop nothing: they report what enters them, however fast it
// moves, provided one of the two has a body.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace engine {

class Body;
struct ColliderState;

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& source)
      : Component(source), _center(source._center), _friction(source._friction), _trigger(source._trigger) {}

  bool IsTrigger() const { return _trigger; }
  Collider& SetTrigger(bool trigger = true);
  Collider& SetCenter(Vec3 center);
  /// Of two that touch, the lower counts.
  Collider& SetFriction(float friction);
  float Friction() const { return _friction; }

  bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }
  Handle<Body> AttachedBody() const;
  /// Its shape on an object with the given pose and scale.
  Shape ShapeAt(const Pose& pose, Vec3 scale) const;
  Shape WorldShape() const;

 protected:
  void Changed();

 private:
  friend class PhysicsWorld;
  virtual Shape Sized(Vec3 scale) const = 0;
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnRegrouped() override { Changed(); }

  Vec3 _center{0};
  float _friction = 0.6f;
  bool _trigger = false;
  ColliderState* _state = nullptr;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = Vec3{0}) : _size(size) { SetCenter(center); }
  BoxCollider& SetSize(Vec3 size);

 private:
  Shape Sized(Vec3 scale) const override;
  Vec3 _size;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3{0}) : _radius(radius) { SetCenter(center); }

 private:
  Shape Sized(Vec3 scale) const override;
  float _radius;
};

/// Along its object's y axis. The height includes both ends.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider(float radius, float height, Vec3 center = Vec3{0}) : _radius(radius), _height(height) {
    SetCenter(center);
  }

 private:
  Shape Sized(Vec3 scale) const override;
  float _radius, _height;
};

/// Two solid colliders touching, as one of them sees it.
struct Contact {
  Collider& other;
  /// The object of the other's body, or its own if it has none.
  Object& otherObject;
  std::span<const Vec3> points;
};

/// For components that want to hear of triggers and contacts. The calls come after each physics step and
/// reach both sides: the collider's object and its body's, disabled components included. A Stay follows in
/// the same step as its Enter. A collider that is switched off leaves without an Exit.
///
/// The calls are private here, so that an override, public or private, cannot call these defaults: their
/// bodies are how the engine learns that a class leaves a call unheard, and stops making it.
class CollisionListener {
 public:
  /// A bit for each call.
  enum Call : std::uint8_t {
    TriggerEnter = 1,
    TriggerStay = 2,
    TriggerExit = 4,
    ContactEnter = 8,
    ContactStay = 16,
    EveryCall = 31
  };

 protected:
  ~CollisionListener() = default;

 private:
  friend class Touches;

  virtual void OnTriggerEnter(Collider& /*other*/) { Unheard(TriggerEnter); }
  virtual void OnTriggerStay(Collider& /*other*/) { Unheard(TriggerStay); }
  virtual void OnTriggerExit(Collider& /*other*/) { Unheard(TriggerExit); }
  virtual void OnContactEnter(const Contact& /*contact*/) { Unheard(ContactEnter); }
  virtual void OnContactStay(const Contact& /*contact*/) { Unheard(ContactStay); }

  void Unheard(Call call) const;
};

}  // namespace engine
