// How a Joint becomes a constraint. The constraint goes whenever one of its bodies is put together anew, and
// is made again in the next step.
#include "engine/physics/detail/physics_world.h"

namespace engine {

void PhysicsWorld::Add(Joint& joint) {
  // Adding a joint again is harmless: it keeps the one record it has.
  const bool known =
      std::ranges::any_of(_joints, [&](const JointState& s) { return s.joint.Peek() == &joint; });
  if (!known) _joints.push_back({joint});
}

void PhysicsWorld::Release(JointState& state) {
  // The bodies own the constraint; this hold keeps it alive until the erases below are done.
  const auto constraint = std::exchange(state.constraint, {}).lock();
  if (!constraint) return;
  if (constraint->isEnabled()) _simulation.world.removeConstraint(constraint.get());
  for (BodyState& body : _bodies) std::erase(body.constraints, constraint);
}

bool PhysicsWorld::UpdateJoint(JointState& state) {
  const Joint* joint = state.joint.Peek();
  if (!joint || !joint->IsLive() || joint->IsBeingDestroyed()) {
    Release(state);
    return false;
  }
  // Here `connected` is still the answer of the last step, so this test has to come before it is
  // overwritten.
  if (state.connected && !joint->connectedBody) {
    Release(state);
    return false;
  }
  state.connected = static_cast<bool>(joint->connectedBody);
  const Body* body = joint->Owner().Get<Body>().Peek();
  const Body* other = joint->connectedBody.Peek();
  BodyState* own = body ? body->_link.state : nullptr;
  // If the other body has no mover, the joint is pinned to a point in the world instead, which is
  // worked out anew from the other's object in each step.
  BodyState* far = other && other->_link.state && other->_link.state->mover ? other->_link.state : nullptr;
  if (!own || !own->mover) return true;

  const Vec3 anchor = joint->Owner().ToWorld(joint->anchor);
  // Settled once, from where things stand then. With the other at (0, 5, 0), unturned and
  // unscaled, an anchor at (0, 2, 0) is kept as (0, -3, 0); once the other is at (1, 5, 0), the
  // joint pulls towards (1, 2, 0).
  if (!state.farAnchor) state.farAnchor = other ? other->Owner().ToLocal(anchor) : anchor;
  const Vec3 farAnchor = other ? other->Owner().ToWorld(*state.farAnchor) : *state.farAnchor;
  const auto pivotOn = [](const BodyState& on, Vec3 point) {
    return on.mover->getWorldTransform().invXform(ToBullet(point));
  };

  auto constraint = std::static_pointer_cast<btPoint2PointConstraint>(state.constraint.lock());
  // A constraint made with one body has Bullet's fixed body as its second, so a static second body
  // means that it holds to the world.
  const bool holdsFar =
      constraint && constraint->isEnabled() && !constraint->getRigidBodyB().isStaticObject();
  if (!constraint || !constraint->isEnabled() || holdsFar != (far != nullptr)) {
    Release(state);
    const btVector3 pivot = pivotOn(*own, anchor);
    const BulletAllocator<btPoint2PointConstraint> memory;
    constraint =
        far ? std::allocate_shared<btPoint2PointConstraint>(memory, *own->mover, *far->mover, pivot, pivot)
            : std::allocate_shared<btPoint2PointConstraint>(memory, *own->mover, pivot);
    // A body outside Bullet's world has no broadphase handle; PreciseStep hands its constraints to
    // the solver itself.
    if (own->mover->getBroadphaseHandle()) _simulation.world.addConstraint(constraint.get(), true);
    own->constraints.push_back(constraint);
    if (far) far->constraints.push_back(constraint);
    state.constraint = constraint;
  }
  constraint->setPivotB(far ? pivotOn(*far, farAnchor) : ToBullet(farAnchor));
  return true;
}

}  // namespace engine
