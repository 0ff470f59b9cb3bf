#include "engine/physics/detail/simulation.h"

#include "engine/physics/detail/bullet_math.h"

namespace engine {

Simulation::Simulation(const Physics& physics) : _physics(physics) {
  world.setGravity({0, 0, 0});
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(this);
  world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  world.getSolverInfo().m_splitImpulseTurnErp = 1;
  gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return std::min(a->getFriction(), b->getFriction());
  };
}

void Simulation::Add(btCollisionObject& object, const ColliderState& collider) {
  object.setUserIndex(collider.layer);
  object.setFriction(collider.collider->Friction());
  // The filter reads these from the broadphase's own record, without reaching for the object.
  const int group = collider.layer, mask = object.isStaticOrKinematicObject() ? Fixed : 0;
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    world.addRigidBody(body, group, mask);
  } else {
    object.setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&object, group, mask);
  }
}

void Simulation::Move(btCollisionObject& object, const Pose& pose) {
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    body->setCenterOfMassTransform(ToBullet(pose));
  } else {
    object.setWorldTransform(ToBullet(pose));
  }
  if (object.getBroadphaseHandle()) world.updateSingleAabb(&object);
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return !(a->m_collisionFilterMask & b->m_collisionFilterMask & Fixed) &&
         _physics.LayersMeet(a->m_collisionFilterGroup, b->m_collisionFilterGroup);
}

}  // namespace engine
