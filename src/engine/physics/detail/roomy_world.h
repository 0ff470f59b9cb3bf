// Bullet's world and solver, with room made at the start for the bodies of a busy level. Bullet grows its
// lists of bodies as they come, doubling each time; made roomy at once, they need not grow in a step that
// brings in the cubes of a cut. What is in them, and so every result, stays the same.
#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

/// Bodies, fixed ones included, that a busy level has in the world at once. More still work, and grow the
/// lists as before.
inline constexpr int BusyLevelBodies = 1024;

class RoomySolver : public btSequentialImpulseConstraintSolver {
 public:
  RoomySolver() {
    // One more for the fixed body that stands in for all that do not move.
    m_tmpSolverBodyPool.reserve(BusyLevelBodies + 1);
  }
};

class RoomyWorld : public btDiscreteDynamicsWorld {
 public:
  RoomyWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
             btCollisionConfiguration* configuration)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    m_collisionObjects.reserve(BusyLevelBodies);
    m_nonStaticRigidBodies.reserve(BusyLevelBodies);
    // Each step sizes the islands' records to the bodies anew, before reading any.
    getSimulationIslandManager()->getUnionFind().allocate(BusyLevelBodies);
  }
};

}  // namespace engine
