#include "engine/physics/detail/body_state.h"

#include "engine/physics/detail/bullet_math.h"

namespace engine {
namespace {

Pose WorldPose(const Object& object) { return {object.Position(), object.Rotation()}; }

/// Worked out from local places alone, so that it does not waver as the body moves.
Shape ShapeOnBody(const Collider& collider, const Object& bodyObject) {
  Pose pose;
  Vec3 scale{1};
  for (const Object* object = &collider.Owner(); object != &bodyObject; object = object->Parent().Peek()) {
    pose = Pose{object->LocalPosition(), object->LocalRotation()} *
           Pose{pose.position * object->LocalScale(), pose.rotation};
    scale *= object->LocalScale();
  }
  pose.position *= bodyObject.WorldScale();
  return collider.ShapeAt(pose, scale * bodyObject.WorldScale());
}

}  // namespace

BodyState::BodyState(Body& component, Simulation& world)
    : body(component), simulation(world), pose(WorldPose(component.Owner())), sweptFrom(pose) {}

float BodyState::Reach() const {
  float reach = 0;
  for (const ColliderState* collider : colliders) {
    reach = std::max(reach, glm::length(collider->shapeOnBody.pose.position) + collider->shapeOnBody.Reach());
  }
  return reach;
}

bool BodyState::PullColliderShapes() {
  bool solidChanged = false;
  for (ColliderState* collider : colliders) {
    const Shape shape = ShapeOnBody(*collider->collider, body.Owner());
    solidChanged |= !collider->trigger && shape != collider->shapeOnBody;
    collider->shapeOnBody = shape;
    collider->shape = shape.PlacedBy(pose);
  }
  return solidChanged;
}

void BodyState::Pull() {
  const Pose known = std::exchange(pose, WorldPose(body.Owner()));
  const Settings settings{body._kinematic, body.mass, body.inertiaScale};
  if (PullColliderShapes() || settings != _settings || !_assembled) {
    _settings = settings;
    Assemble();
  } else if (pose != known) {
    if (mover) simulation.Move(*mover, pose * centre);
    if (pusher) simulation.Move(*pusher, pose * centre);
  }
}

btCollisionShape& BodyState::AssembleShape(const std::vector<ColliderState*>& solids) {
  centre = {};
  for (ColliderState* collider : solids) {
    collider->solid = MakeSolid(collider->shapeOnBody);
    collider->solid->setUserPointer(collider);
    centre.position += collider->shapeOnBody.pose.position / static_cast<float>(solids.size());
  }
  if (solids.size() == 1) {
    centre = solids.front()->shapeOnBody.pose;
    return *solids.front()->solid;
  }
  auto compound = std::make_unique<btCompoundShape>(false);
  for (ColliderState* collider : solids) {
    compound->addChildShape(ToBullet(centre.Inverse() * collider->shapeOnBody.pose), collider->solid.get());
  }
  _ownShape = std::move(compound);
  return *_ownShape;
}

void BodyState::Assemble() {
  Dismantle();
  _assembled = true;
  std::vector<ColliderState*> solids = colliders;
  std::erase_if(solids, [](const ColliderState* collider) { return collider->trigger; });
  btCollisionShape& shape = AssembleShape(solids);
  const auto make = [&](float mass, const btVector3& inertia) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = ToBullet(pose * centre);
    info.m_friction = solids.empty() ? 0 : solids.front()->collider->Friction();
    return std::make_unique<btRigidBody>(info);
  };

  if (IsDynamic()) {
    btVector3 inertia(body.mass, body.mass, body.mass);
    if (!solids.empty()) shape.calculateLocalInertia(body.mass, inertia);
    mover = make(body.mass, inertia * body.inertiaScale);
    mover->setFlags(0);
    mover->setActivationState(DISABLE_DEACTIVATION);
  }
  if (solids.empty()) return;
  if (!IsDynamic() || body.precise) pusher = make(0, {0, 0, 0});
  simulation.Add(pusher ? *pusher : *mover, *solids.front());
}

void BodyState::Dismantle() {
  _assembled = false;
  // A joint between two bodies is in both of their lists; whichever goes first takes it out of the world.
  for (const auto& constraint : std::exchange(constraints, {})) {
    if (constraint->isEnabled()) simulation.world.removeConstraint(constraint.get());
    constraint->setEnabled(false);
  }
  for (auto* rigid : {&mover, &pusher}) {
    if (*rigid && (*rigid)->getBroadphaseHandle()) simulation.Remove(**rigid);
    rigid->reset();
  }
}

void BodyState::Accelerate(Vec3 gravity) {
  constexpr float Step = Clock::StepLength;
  mover->setLinearFactor(ToBullet(body.freedom.move));
  mover->setAngularFactor(ToBullet(body.freedom.turn));

  Vec3 velocity = body._velocity + std::exchange(body._push, Vec3{0});
  if (body.useGravity) velocity += gravity * Step;
  mover->setLinearVelocity(ToBullet(velocity * body.freedom.move / (1 + Step * body.drag)));

  const btVector3 twist = ToBullet(std::exchange(body._twist, Vec3{0}));
  Vec3 spin = body._angularVelocity + FromBullet(mover->getInvInertiaTensorWorld() * twist);
  spin *= body.freedom.turn / (1 + Step * body.angularDrag);
  if (const float speed = glm::length(spin); speed > body.maxAngularSpeed)
    spin *= body.maxAngularSpeed / speed;
  mover->setAngularVelocity(ToBullet(spin));
}

void BodyState::Push() {
  Object& object = body.Owner();
  body._velocity = FromBullet(mover->getLinearVelocity());
  body._angularVelocity = FromBullet(mover->getAngularVelocity());

  const Pose moved = FromBullet(mover->getWorldTransform()) * centre.Inverse();
  _placeBefore = CurrentPlace().pose;
  object.SetPosition(moved.position).SetRotation(moved.rotation);
  _placeAfter = CurrentPlace().pose;
  _shown = CurrentPlace();
  pose = WorldPose(object);
  for (ColliderState* collider : colliders) collider->shape = collider->shapeOnBody.PlacedBy(pose);
}

BodyState::LocalPlace BodyState::CurrentPlace() const {
  const Object& object = body.Owner();
  return {object.Parent(), {object.LocalPosition(), object.LocalRotation()}};
}

void BodyState::Put(const Pose& local) const {
  body.Owner().SetLocalPosition(local.position).SetLocalRotation(local.rotation);
}

void BodyState::ShowBetweenSteps(float fraction) {
  // Once the game has placed or stopped it, it stays where it was put.
  if (_shown && (*_shown != CurrentPlace() || !IsDynamic())) _shown.reset();
  if (!_shown) return;
  Put({Lerp(_placeBefore.position, _placeAfter.position, fraction),
       Lerp(_placeBefore.rotation, _placeAfter.rotation, fraction)});
  _shown = CurrentPlace();
}

void BodyState::ShowTruePose() {
  if (_shown && *_shown == CurrentPlace() && IsDynamic()) Put(_placeAfter);
  _shown.reset();
}

}  // namespace engine
