// Bullet's world, set up our way: no sleeping, no gravity or damping of its own, and our layer matrix. An
// object's broadphase record carries its layer as a bit of the group and the layers it meets as the mask, so
// that Bullet's own test picks the pairs to look at. Two that cannot be pushed may pair, but each sleeps, and
// Bullet never brings two sleepers together.
#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/bullet_memory.h"
#include "engine/physics/detail/collider_state.h"
#include "engine/physics/detail/roomy_world.h"
#include "engine/physics/physics.h"

namespace engine {

class Simulation {
 public:
  explicit Simulation(const Physics& physics);

  /// Gives the object the layer and friction of `collider`, and enters it in the world.
  void Add(btCollisionObject& object, const ColliderState& collider);
  void Remove(btCollisionObject& object) { world.removeCollisionObject(&object); }
  void Move(btCollisionObject& object, const Pose& pose);
  /// Follows a change of which layers meet.
  void Refilter();

  /// First, so that it is in place before the rest are made.
  BulletMemory memory;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  RoomySolver solver;
  RoomyWorld world{&dispatcher, &broadphase, &solver, &configuration};
  /// Where a body being put together sorts out its solid colliders, kept with its room.
  std::vector<ColliderState*> solids;

 private:
  const Physics& _physics;
};

}  // namespace engine
