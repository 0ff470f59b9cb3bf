/*
 * Enters collision objects in Bullet's world, moves them there and keeps their layer filters. Add
 * leaves the layer in the object's user index, from which Refilter works out the mask again when
 * the matrix changes.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/physics/detail/bullet_math.h"

namespace engine {

Simulation::Simulation(const Physics& physics) : _physics(physics) {
  world.setGravity({0, 0, 0});
  // Each step then refreshes the bounds of active objects only, so Move must refresh a sleeper's
  // itself.
  world.setForceUpdateAllAabbs(false);
  world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  world.getSolverInfo().m_splitImpulseTurnErp = 1;
  // One callback for all of Bullet: the slipperier side decides, so 0.2 against 0.6 gives 0.2.
  gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return std::min(a->getFriction(), b->getFriction());
  };
}

void Simulation::Add(btCollisionObject& object, const ColliderState& collider) {
  object.setUserIndex(collider.layer);
  object.setFriction(collider.collider->Friction());
  // Layer 3 gives group 8.
  const auto group = static_cast<int>(LayerMask{1} << collider.layer);
  const auto mask = static_cast<int>(_physics.LayersMeeting(collider.layer));
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    world.addRigidBody(body, group, mask);
  } else {
    object.setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&object, group, mask);
  }
}

void Simulation::Move(btCollisionObject& object, const Pose& pose) {
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    // Also turns the inertia tensor to the new rotation, which setting the world transform alone
    // would not.
    body->setCenterOfMassTransform(ToBullet(pose));
  } else {
    object.setWorldTransform(ToBullet(pose));
  }
  // Without a handle it is not in the world yet.
  if (object.getBroadphaseHandle()) world.updateSingleAabb(&object);
}

void Simulation::Refilter() {
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    if (btBroadphaseProxy* record = objects[i]->getBroadphaseHandle())
      record->m_collisionFilterMask = static_cast<int>(_physics.LayersMeeting(objects[i]->getUserIndex()));
  }
}

}  // namespace engine
