#include "engine/physics/detail/precise_step.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/detail/bullet_math.h"

namespace engine {
namespace {

constexpr float LongestMove = 0.5f;
constexpr int MostParts = 64;

/// What cannot be pushed and lies within a step's travel, oldest first.
std::vector<btCollisionObject*> ObstaclesNear(const BodyState& body, float travel, const Physics& physics) {
  struct Collector : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
    std::vector<btCollisionObject*> found;
  } collector;

  btVector3 low, high;
  body.mover->getAabb(low, high);
  const btVector3 margin = ToBullet(Vec3{travel + 1});
  body.simulation.broadphase.aabbTest(low - margin, high + margin, collector);
  std::erase_if(collector.found, [&](const btCollisionObject* other) {
    return other == body.pusher.get() || !other->isStaticOrKinematicObject() ||
           !physics.LayersMeet(body.pusher->getUserIndex(), other->getUserIndex());
  });
  std::ranges::sort(collector.found, {}, [](auto* other) { return other->getBroadphaseHandle()->getUid(); });
  return collector.found;
}

/// Keeps the contact points between the body and one obstacle from part to part.
class Pairing {
 public:
  Pairing(BodyState& body, btCollisionObject& obstacle) : _body(body), _obstacle(obstacle) {}
  ~Pairing() {
    if (!_algorithm) return;
    _algorithm->~btCollisionAlgorithm();
    _body.simulation.dispatcher.freeCollisionAlgorithm(_algorithm);
  }
  Pairing(const Pairing&) = delete;

  void Collide(btManifoldArray& manifolds) {
    const auto wrap = [](const btCollisionObject& object) {
      return btCollisionObjectWrapper(nullptr, object.getCollisionShape(), &object,
                                      object.getWorldTransform(), -1, -1);
    };
    const btCollisionObjectWrapper own = wrap(*_body.mover), other = wrap(_obstacle);
    Simulation& simulation = _body.simulation;
    if (!_algorithm) {
      _algorithm = simulation.dispatcher.findAlgorithm(&own, &other, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    btManifoldResult result(&own, &other);
    _algorithm->processCollision(&own, &other, simulation.world.getDispatchInfo(), &result);
    _algorithm->getAllContactManifolds(manifolds);
  }

 private:
  BodyState& _body;
  btCollisionObject& _obstacle;
  btCollisionAlgorithm* _algorithm = nullptr;
};

}  // namespace

void StepPrecisely(BodyState& body, const Physics& physics, Touches& touches) {
  btRigidBody& mover = *body.mover;
  Simulation& simulation = body.simulation;
  const float reach = mover.getCollisionShape()->getAngularMotionDisc();
  const float speed = mover.getLinearVelocity().length() + mover.getAngularVelocity().length() * reach;
  const float travel = speed * Clock::StepLength;
  const int parts = std::clamp(static_cast<int>(std::ceil(travel / LongestMove)), 1, MostParts);

  std::list<Pairing> pairings;
  if (body.pusher) {
    for (btCollisionObject* obstacle : ObstaclesNear(body, travel, physics))
      pairings.emplace_back(body, *obstacle);
  }
  std::vector<btTypedConstraint*> joints;
  for (const auto& constraint : body.constraints) joints.push_back(constraint.get());
  btContactSolverInfo settings = simulation.world.getSolverInfo();
  settings.m_timeStep = Clock::StepLength / static_cast<float>(parts);

  for (int part = 0; part < parts; ++part) {
    btManifoldArray manifolds;
    for (Pairing& pairing : pairings) pairing.Collide(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) touches.AddContacts(*manifolds[i]);

    btCollisionObject* solved = &mover;
    simulation.solver.solveGroup(&solved, 1, manifolds.size() > 0 ? &manifolds[0] : nullptr, manifolds.size(),
                                 joints.data(), static_cast<int>(joints.size()), settings, nullptr,
                                 &simulation.dispatcher);
    btTransform next;
    mover.predictIntegratedTransform(settings.m_timeStep, next);
    mover.proceedToTransform(next);
  }
  if (body.pusher) simulation.Move(*body.pusher, FromBullet(mover.getWorldTransform()));
}

}  // namespace engine
