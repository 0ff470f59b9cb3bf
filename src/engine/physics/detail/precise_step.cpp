/*
 * Steps a single body with Bullet's collision algorithms and solver, ahead of the world's own
 * step. Run works out how far the body may travel, cuts the step into parts, and has FindObstacles
 * list once what could be met on the way. Each part then collides, solves and moves, in that
 * order, while the algorithms stay in `_pairings` until the last part is done.
 */
#include "engine/physics/detail/precise_step.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/detail/bullet_math.h"

namespace engine {
namespace {

constexpr float LongestMove = 0.5f;
constexpr int MostParts = 64;
/// Room for what lies near the body in a busy level, so that it is not found in the middle of play.
constexpr std::size_t ManyObstacles = 256;

}  // namespace

PreciseStep::PreciseStep() {
  _obstacles.reserve(ManyObstacles);
  _pairings.reserve(ManyObstacles);
}

/// What cannot be pushed and lies within a step's travel, oldest first.
void PreciseStep::FindObstacles(const BodyState& body, float travel, const Physics& physics) {
  struct Collector : btBroadphaseAabbCallback {
    explicit Collector(std::vector<btCollisionObject*>& list) : found(list) {}
    bool process(const btBroadphaseProxy* proxy) override {
      found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
    std::vector<btCollisionObject*>& found;
  } collector(_obstacles);

  _obstacles.clear();
  btVector3 low, high;
  body.mover->getAabb(low, high);
  // Wide enough for the whole step's travel and one unit more, since one search has to serve every
  // part.
  const btVector3 margin = ToBullet(Vec3{travel + 1});
  body.simulation.broadphase.aabbTest(low - margin, high + margin, collector);
  // The body's own pusher is in the broadphase too, and would otherwise be an obstacle to the body
  // itself.
  std::erase_if(_obstacles, [&](const btCollisionObject* other) {
    return other == body.pusher.get() || !other->isStaticOrKinematicObject() ||
           !physics.LayersMeet(body.pusher->getUserIndex(), other->getUserIndex());
  });
  // The solver's result depends on the order of contacts, which should not hang on how the
  // broadphase's tree is laid out.
  std::ranges::sort(_obstacles, {}, [](auto* other) { return other->getBroadphaseHandle()->getUid(); });
}

void PreciseStep::Collide(BodyState& body, Pairing& pairing, btManifoldArray& manifolds) {
  const auto wrap = [](const btCollisionObject& object) {
    return btCollisionObjectWrapper(nullptr, object.getCollisionShape(), &object, object.getWorldTransform(),
                                    -1, -1);
  };
  const btCollisionObjectWrapper own = wrap(*body.mover), other = wrap(*pairing.obstacle);
  Simulation& simulation = body.simulation;
  if (!pairing.algorithm) {
    pairing.algorithm =
        simulation.dispatcher.findAlgorithm(&own, &other, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  }
  btManifoldResult result(&own, &other);
  pairing.algorithm->processCollision(&own, &other, simulation.world.getDispatchInfo(), &result);
  pairing.algorithm->getAllContactManifolds(manifolds);
}

void PreciseStep::Run(BodyState& body, const Physics& physics, Touches& touches) {
  btRigidBody& mover = *body.mover;
  Simulation& simulation = body.simulation;
  const float reach = mover.getCollisionShape()->getAngularMotionDisc();
  // A bound for every point of the body: turning adds at most the angular speed times the distance
  // of the farthest point.
  const float speed = mover.getLinearVelocity().length() + mover.getAngularVelocity().length() * reach;
  const float travel = speed * Clock::StepLength;
  // A travel of 1.3 gives 2.6 and so 3 parts; a body at rest still gets one. Past a travel of 32
  // the count stays at 64 and the parts grow longer than LongestMove.
  const int parts = std::clamp(static_cast<int>(std::ceil(travel / LongestMove)), 1, MostParts);

  _pairings.clear();
  if (body.pusher) {
    FindObstacles(body, travel, physics);
    for (btCollisionObject* obstacle : _obstacles) _pairings.push_back({obstacle});
  }
  _joints.clear();
  for (const auto& constraint : body.constraints) _joints.push_back(constraint.get());
  // A copy, so that the shorter time of a part does not reach the world's own settings.
  btContactSolverInfo settings = simulation.world.getSolverInfo();
  settings.m_timeStep = Clock::StepLength / static_cast<float>(parts);

  for (int part = 0; part < parts; ++part) {
    _manifolds.resize(0);
    for (Pairing& pairing : _pairings) Collide(body, pairing, _manifolds);
    for (int i = 0; i < _manifolds.size(); ++i) touches.AddContacts(*_manifolds[i]);

    btCollisionObject* solved = &mover;
    simulation.solver.solveGroup(&solved, 1, _manifolds.size() > 0 ? &_manifolds[0] : nullptr,
                                 _manifolds.size(), _joints.data(), static_cast<int>(_joints.size()),
                                 settings, nullptr, &simulation.dispatcher);
    btTransform next;
    mover.predictIntegratedTransform(settings.m_timeStep, next);
    mover.proceedToTransform(next);
  }
  // The algorithms lie in the dispatcher's memory, so they are destroyed and given back by hand.
  // Their manifolds go with them; left in the dispatcher, they would have their contacts added a
  // second time by PhysicsWorld::Step.
  for (const Pairing& pairing : _pairings) {
    if (!pairing.algorithm) continue;
    pairing.algorithm->~btCollisionAlgorithm();
    simulation.dispatcher.freeCollisionAlgorithm(pairing.algorithm);
  }
  _pairings.clear();
  // Done before Bullet's step, so that the rest of the world meets the pusher at its new place.
  if (body.pusher) simulation.Move(*body.pusher, FromBullet(mover.getWorldTransform()));
}

}  // namespace engine
