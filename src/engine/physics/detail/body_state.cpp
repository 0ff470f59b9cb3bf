#include "engine/physics/detail/body_state.h"

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/speed_cap.h"

namespace engine {
namespace {

/// A root's place in the world is its local place, which needs no matrix to be worked out.
Pose WorldPose(const Object& object) {
  if (!object.Parent()) return {object.LocalPosition(), object.LocalRotation()};
  return {object.Position(), object.Rotation()};
}

Vec3 WorldScale(const Object& object) { return object.Parent() ? object.WorldScale() : object.LocalScale(); }

/// Worked out from local places alone, so that it does not waver as the body moves.
Shape ShapeOnBody(const Collider& collider, const Object& bodyObject) {
  Pose pose;
  Vec3 scale{1};
  for (const Object* object = &collider.Owner(); object != &bodyObject; object = object->Parent().Peek()) {
    pose = Pose{object->LocalPosition(), object->LocalRotation()} *
           Pose{pose.position * object->LocalScale(), pose.rotation};
    scale *= object->LocalScale();
  }
  const Vec3 bodyScale = WorldScale(bodyObject);
  pose.position *= bodyScale;
  return collider.ShapeAt(pose, scale * bodyScale);
}

}  // namespace

BodyState::BodyState(Body& component, Simulation& world, ShownPlace& place)
    : body(component),
      object(component.Owner()),
      shownPlace(place),
      kinematic(place.kinematic),
      simulation(world),
      pose(WorldPose(object)),
      sweptFrom(pose) {
  kinematic = component._kinematic;
}

void BodyState::MeasureColliders() {
  reach = 0;
  layers = triggerLayers = 0;
  for (const ColliderState* collider : colliders) {
    reach = std::max(reach, glm::length(collider->shapeOnBody.pose.position) + collider->shapeOnBody.Reach());
    const LayerMask layer = LayerMask{1} << collider->layer;
    layers |= layer;
    if (collider->trigger) triggerLayers |= layer;
  }
  lone = {};
  if (colliders.size() == 1) lone = {colliders.front()->collider, colliders.front()->serial};
}

bool BodyState::PullColliderShapes(bool root) {
  // Whatever else a collider's shape on the body depends on comes and goes with it.
  bool solidChanged = false, changed = std::exchange(collidersChanged, false);
  const Vec3 scale = root ? object.LocalScale() : WorldScale(object);
  const bool same = !changed && _allOnBodyObject && scale == _scaleSeen;
  if (!same) _scaleSeen = scale;
  // A NaN equals nothing, and a parent's scale has no count here.
  _scaleSeenAt = scale == _scaleSeen && (root || !object.Parent()) ? object.ScaleChanges() : Unseen;
  if (same) return false;
  _allOnBodyObject = std::ranges::all_of(
      colliders, [&](const ColliderState* collider) { return &collider->collider->Owner() == &object; });
  for (ColliderState* collider : colliders) {
    const Shape shape = ShapeOnBody(*collider->collider, object);
    const bool differs = shape != collider->shapeOnBody;
    changed |= differs;
    solidChanged |= !collider->trigger && differs;
    collider->shapeOnBody = shape;
  }
  if (changed) MeasureColliders();
  return solidChanged;
}

void BodyState::Pull() {
  bool moved = false;
  // Untouched since the body left it at `pose`, it has nothing new to give, and is still a root: a new parent
  // counts as a placing.
  const bool atPose = shownPlace.atPose && StaysAsPlaced();
  if (!atPose) {
    const Pose now = WorldPose(object);
    moved = now != pose;
    Place(pose, now.position, now.rotation);
    shownPlace.placedAt = object.PlaceChanges();
    shownPlace.atPose = !object.Parent();
  }
  const Settings settings{body._kinematic, body.mass, body.inertiaScale};
  if ((!ShapesHold(atPose) && PullColliderShapes(atPose)) || settings != _settings || !_assembled) {
    _settings = settings;
    Assemble();
  } else if (moved) {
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
  std::vector<ColliderState*>& solids = simulation.solids;
  solids.assign(colliders.begin(), colliders.end());
  std::erase_if(solids, [](const ColliderState* collider) { return collider->trigger; });
  btCollisionShape& shape = AssembleShape(solids);
  _fromCentre = centre.Inverse();
  _centred = SameBits(_fromCentre.position, Vec3{0}) && _fromCentre.rotation.w == 1 &&
             _fromCentre.rotation.x == 0 && _fromCentre.rotation.y == 0 && _fromCentre.rotation.z == 0;
  const auto make = [&](float mass, const btVector3& inertia) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = ToBullet(pose * centre);
    info.m_friction = solids.empty() ? 0 : solids.front()->collider->Friction();
    return info;
  };

  if (IsDynamic()) {
    btVector3 inertia(body.mass, body.mass, body.mass);
    if (!solids.empty()) shape.calculateLocalInertia(body.mass, inertia);
    mover = RigidBodyPtr(new (_moverRoom) btRigidBody(make(body.mass, inertia * body.inertiaScale)), {true});
    mover->setFlags(0);
    _freedomGiven = {};
    mover->setActivationState(DISABLE_DEACTIVATION);
  }
  if (solids.empty()) return;
  if (!IsDynamic() || body.precise) pusher = RigidBodyPtr(new btRigidBody(make(0, {0, 0, 0})));
  simulation.Add(pusher ? *pusher : *mover, *solids.front());
  _moverInWorld = !pusher;
}

void BodyState::Dismantle() {
  TakeSpeeds();
  _assembled = _moverInWorld = false;
  // A joint between two bodies is in both of their lists; whichever goes first takes it out of the world.
  for (const auto& constraint : constraints) {
    if (constraint->isEnabled()) simulation.world.removeConstraint(constraint.get());
    constraint->setEnabled(false);
  }
  // The list keeps its room for the joints made again with the body.
  constraints.clear();
  for (auto* rigid : {&mover, &pusher}) {
    if (*rigid && (*rigid)->getBroadphaseHandle()) simulation.Remove(**rigid);
    rigid->reset();
  }
}

void BodyState::Accelerate(Vec3 gravity) {
  constexpr float Step = Clock::StepLength;
  // Bullet keeps these apart from the speeds. Set only when they change, a step need not reach that far.
  if (!SameBits(body.freedom, _freedomGiven)) {
    mover->setLinearFactor(ToBullet(body.freedom.move));
    mover->setAngularFactor(ToBullet(body.freedom.turn));
    _freedomGiven = body.freedom;
  }

  TakeSpeeds();
  Vec3 velocity = body._link.velocity + std::exchange(body._push, Vec3{0});
  if (body.useGravity) velocity += gravity * Step;
  velocity *= body.freedom.move;
  // Without drag it would be divided by one, which changes no bit.
  if (const float damping = 1 + Step * body.drag; damping != 1) velocity /= damping;
  mover->setLinearVelocity(ToBullet(velocity));

  const btVector3 twist = ToBullet(std::exchange(body._twist, Vec3{0}));
  Vec3 spin = body._link.angularVelocity + FromBullet(mover->getInvInertiaTensorWorld() * twist);
  spin *= body.freedom.turn / (1 + Step * body.angularDrag);
  if (!SameBits(body.maxAngularSpeed, _capSeen)) {
    _capSeen = body.maxAngularSpeed;
    _capOnSquare = CapOnSquare(_capSeen);
  }
  if (const float square = glm::dot(spin, spin); square > _capOnSquare)
    spin *= body.maxAngularSpeed / std::sqrt(square);
  mover->setAngularVelocity(ToBullet(spin));
}

inline Pose BodyState::FromCentre(const Pose& atCentre) const {
  const Quat& turn = atCentre.rotation;
  // Turning the centre's zero offset gives +0 on every axis, and a turn times one with no axis part gives
  // each of its own parts that is not zero, unchanged: the product, without its arithmetic.
  if (_centred && turn.w != 0 && turn.x != 0 && turn.y != 0 && turn.z != 0 &&
      std::isfinite(turn.w + turn.x + turn.y + turn.z)) {
    return {atCentre.position + Vec3{0}, turn};
  }
  return atCentre * _fromCentre;
}

Vec3 BodyState::Velocity() const {
  return _speedsOnMover ? FromBullet(mover->getLinearVelocity()) : body._link.velocity;
}

Vec3 BodyState::AngularVelocity() const {
  return _speedsOnMover ? FromBullet(mover->getAngularVelocity()) : body._link.angularVelocity;
}

void BodyState::TakeSpeeds() {
  if (!std::exchange(_speedsOnMover, false)) return;
  body._link.velocity = FromBullet(mover->getLinearVelocity());
  body._link.angularVelocity = FromBullet(mover->getAngularVelocity());
}

void BodyState::Push() {
  // The speeds stay in `mover`: the component is not reached for until they are asked for, or the next step
  // needs them.
  _speedsOnMover = true;

  const Pose moved = FromCentre(FromBullet(mover->getWorldTransform()));
  Place(shownPlace.before, object.LocalPosition(), object.LocalRotation());
  // Pull left it knowing whether the object is a root, and nothing has placed it since.
  const bool root = shownPlace.atPose && StaysAsPlaced();
  if (root) {
    // A root's place in the world is its local place. The pose at hand serves for both: read back from the
    // object, it would wait for the writes to land.
    object.SetLocalPlace(moved.position, moved.rotation);
    Place(pose, moved.position, moved.rotation);
    Place(shownPlace.after, moved.position, moved.rotation);
  } else {
    object.SetPosition(moved.position).SetRotation(moved.rotation);
    pose = WorldPose(object);
    Place(shownPlace.after, object.LocalPosition(), object.LocalRotation());
  }
  shownPlace.placedAt = object.PlaceChanges();
  shownPlace.shown = true;
  shownPlace.atPose = shownPlace.pushedAsRoot = root || !object.Parent();
}

}  // namespace engine
