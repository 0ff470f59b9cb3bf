/*
 * Takes what game code asks of a body and holds it for the physics world, which bodies and joints
 * join when they are enabled. Speeds are read from the linked simulation state if there is one,
 * else from the link itself.
 */
#include "engine/physics/body.h"

#include "engine/physics/detail/physics_world.h"

namespace engine {
namespace {

float Duration(ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Clock::StepLength : 1;
}

}  // namespace

Body& Body::SetKinematic(bool kinematic) {
  if (kinematic) Halt();
  // Only a real change wakes the body; without a state the flag is just kept.
  if (std::exchange(_kinematic, kinematic) != kinematic && _link.state) {
    _link.state->kinematic = kinematic;
    Use<PhysicsWorld>().Wake(*_link.state);
  }
  return *this;
}

Vec3 Body::Link::Velocity() const { return state ? state->Velocity() : velocity; }

Vec3 Body::Link::AngularVelocity() const { return state ? state->AngularVelocity() : angularVelocity; }

void Body::SetVelocity(Vec3 velocity) {
  if (_link.state) _link.state->TakeSpeeds();
  _link.velocity = velocity;
}

void Body::SetAngularVelocity(Vec3 velocity) {
  if (_link.state) _link.state->TakeSpeeds();
  _link.angularVelocity = velocity;
}

void Body::AddForce(Vec3 force, ForceMode mode) {
  const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
  // `_push` gathers changes of velocity. On a mass of 2, an Impulse of 6 adds 3, a Force of 6 adds
  // 3 times the step length, and a VelocityChange of 6 adds 6.
  _push += force * (Duration(mode) / (byMass ? mass : 1));
}

void Body::AddTorque(Vec3 torque, ForceMode mode) { _twist += torque * Duration(mode); }

void Body::Halt() {
  if (_link.state) _link.state->TakeSpeeds();
  _link.velocity = _link.angularVelocity = _push = _twist = Vec3{0};
}

void Body::OnEnable() { Use<PhysicsWorld>().Add(*this); }

void Body::OnDisable() {
  // Also drops pushes still waiting, so a body enabled again does not start with them.
  Halt();
  Use<PhysicsWorld>().Remove(*this);
}

void Joint::OnEnable() { Use<PhysicsWorld>().Add(*this); }

}  // namespace engine
