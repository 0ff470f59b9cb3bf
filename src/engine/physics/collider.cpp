/*
 * Turns a collider's settings into a shape and keeps the physics world told of changes. A
 * subclass's Sized gives half-extents and rounding, ShapeAt adds the pose and centre, and setters
 * report through Changed, which does nothing while the collider has no state.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/detail/listener_classes.h"
#include "engine/physics/detail/physics_world.h"

namespace engine {
namespace {

/// Keeps a collider on an object that is scaled to nothing from upsetting the solver.
constexpr float Thinnest = 0.01f;

}  // namespace

Collider& Collider::SetTrigger(bool trigger) {
  if (std::exchange(_trigger, trigger) != trigger) Changed();
  return *this;
}

Collider& Collider::SetCenter(Vec3 center) {
  _center = center;
  Changed();
  return *this;
}

Collider& Collider::SetFriction(float friction) {
  _friction = friction;
  Changed();
  return *this;
}

Handle<Body> Collider::AttachedBody() const {
  for (Object* object = &Owner(); object; object = object->Parent().Peek()) {
    // A body that is not live is passed over, and the search goes on upwards.
    if (Body* body = object->Get<Body>().Peek(); body && body->IsLive()) return body;
  }
  return {};
}

Shape Collider::ShapeAt(const Pose& pose, Vec3 scale) const {
  Shape shape = Sized(glm::abs(scale));
  // The centre keeps the scale's sign while the size drops it: at scale -2 a centre of 1 lands at
  // -2.
  shape.pose = pose * Pose{_center * scale};
  return shape;
}

Shape Collider::WorldShape() const {
  return ShapeAt({Owner().Position(), Owner().Rotation()}, Owner().WorldScale());
}

void Collider::Changed() {
  // Constructors get here through SetCenter while `_state` is still null.
  if (_state) Use<PhysicsWorld>().NoteChanged(*_state);
}

void Collider::OnEnable() { Use<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { Use<PhysicsWorld>().Remove(*this); }

void Collider::OnMoved() {
  // Bodies look after their own colliders at every step, which hear nothing while they are on one.
  if (_state && !_state->body) Use<PhysicsWorld>().NoteMoved(*_state);
}

BoxCollider& BoxCollider::SetSize(Vec3 size) {
  if (std::exchange(_size, size) != size) Changed();
  return *this;
}

Shape BoxCollider::Sized(Vec3 scale) const { return {{}, glm::max(_size * scale / 2.0f, Vec3{Thinnest}), 0}; }

Shape SphereCollider::Sized(Vec3 scale) const {
  return {{}, Vec3{0}, std::max(_radius * std::max({scale.x, scale.y, scale.z}), Thinnest)};
}

Shape CapsuleCollider::Sized(Vec3 scale) const {
  const float radius = std::max(_radius * std::max(scale.x, scale.z), Thinnest);
  // Half the length between the cap centres: radius 0.5 and height 2 give 0.5. A height within two
  // radii gives 0, a sphere.
  return {{}, {0, std::max(_height * scale.y / 2 - radius, 0.0f), 0}, radius};
}

void CollisionListener::Unheard(Call call) const { NoteUnheard(typeid(*this), call); }

}  // namespace engine
