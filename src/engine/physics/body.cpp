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
  if (std::exchange(_kinematic, kinematic) != kinematic && _link.state) {
    _link.state->kinematic = kinematic;
    Use<PhysicsWorld>().Wake(*_link.state);
  }
  return *this;
}

void Body::AddForce(Vec3 force, ForceMode mode) {
  const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
  _push += force * (Duration(mode) / (byMass ? mass : 1));
}

void Body::AddTorque(Vec3 torque, ForceMode mode) { _twist += torque * Duration(mode); }

void Body::Halt() { _velocity = _angularVelocity = _push = _twist = Vec3{0}; }

void Body::OnEnable() { Use<PhysicsWorld>().Add(*this); }

void Body::OnDisable() {
  Halt();
  Use<PhysicsWorld>().Remove(*this);
}

void Joint::OnEnable() { Use<PhysicsWorld>().Add(*this); }

}  // namespace engine
