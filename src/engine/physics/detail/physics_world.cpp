/*
 * Records of colliders and bodies are kept here and driven from the runtime's phases. Changes made
 * by the game are only noted and queued; Refile works through them at the start of a step or a
 * ray. A step then pulls the bodies, updates the joints, moves the bodies that Bullet's world does
 * not hold, runs Bullet on the rest, and gathers contacts and triggers to report at the end. Once
 * filed, a collider belongs either to the scenery or to one body. The records live in lists, so
 * pointers to them hold while others come and go.
 */
#include "engine/physics/detail/physics_world.h"

namespace engine {
namespace {

/// Room for the bodies of a busy level, so that it is not found in the middle of play.
constexpr std::size_t ManyBodies = 1024;
/// How many bodies before its turn a body's lines are asked for: enough for them to come, few enough that
/// they are still there.
constexpr std::size_t FetchAhead = 4;

}  // namespace

PhysicsWorld::PhysicsWorld() {
  _dynamicBodies.reserve(ManyBodies);
  _kinematicBodies.reserve(ManyBodies);
  _bodiesOnTheirOwn.reserve(ManyBodies);
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::BeforeStep).Subscribe(*this, [this] { _shownPlaces.ShowTruePoses(); });
  runtime.On(Phase::StepPhysics).Subscribe(*this, &PhysicsWorld::Step);
  runtime.On(Phase::AfterSteps).Subscribe(*this, [this] {
    const float fraction = Use<Clock>().StepFraction();
    _shownPlaces.ShowBetweenSteps(fraction);
  });
}

void PhysicsWorld::Add(Collider& collider) {
  ColliderState& state = _colliders.emplace_back();
  state.collider = &collider;
  state.serial = ++_lastSerial;
  state.entry = std::prev(_colliders.end());
  collider._state = &state;
  NoteChanged(state);
}

void PhysicsWorld::Remove(Collider& collider) {
  // Without a `_state`, an entry of this collider still waiting in `_toRefile` is skipped. Unfile
  // comes before the erase because the tree or the body holds a pointer to the record.
  ColliderState& state = *std::exchange(collider._state, nullptr);
  Unfile(state);
  _colliders.erase(state.entry);
}

void PhysicsWorld::NoteMoved(ColliderState& state) {
  if (!std::exchange(state.queued, true)) _toRefile.emplace_back(state.collider);
}

void PhysicsWorld::NoteChanged(ColliderState& state) {
  state.changed = true;
  NoteMoved(state);
}

// Goes by the layer and trigger flag of the last filing, so Refile calls it before reading the new
// ones; otherwise the counts would drop on the wrong layer. A record filed nowhere is left as it
// is.
void PhysicsWorld::Unfile(ColliderState& state) {
  _scenery.Remove(state);
  if (BodyState* body = std::exchange(state.body, nullptr)) {
    state.collider->HearMoves(true);
    std::erase(body->colliders, &state);
    body->collidersChanged = true;
    --_onBodies[static_cast<std::size_t>(state.layer)];
    if (!state.trigger) body->Dismantle();
  }
}

void PhysicsWorld::Refile() {
  // What is queued during the loop lands in the other list and waits for the next Refile, so the
  // list being walked does not grow.
  std::swap(_refiling, _toRefile);
  for (const auto& collider : _refiling) {
    if (!collider || !collider->_state) continue;
    ColliderState& state = *collider->_state;
    state.queued = false;
    if (std::exchange(state.changed, false)) {
      Unfile(state);
      state.layer = collider->Owner().Layer();
      state.trigger = collider->IsTrigger();
      if (const Handle<Body> body = collider->AttachedBody()) {
        state.body = body->_link.state;
        // The body looks after its colliders at every step.
        collider->HearMoves(false);
        state.body->colliders.push_back(&state);
        state.body->collidersChanged = true;
        ++_onBodies[static_cast<std::size_t>(state.layer)];
        if (!state.trigger) state.body->Dismantle();
        // PullBodies walks only `_bodies`, so an idle body would not notice its new collider.
        Wake(*state.body);
      }
    }
    if (!state.body) _scenery.Place(state);
  }
  _refiling.clear();
  _scenery.Balance();
}

void PhysicsWorld::RefileBelow(const Object& object) {
  for (const auto& collider : object.GetAllInChildren<Collider>()) collider->Changed();
}

void PhysicsWorld::Add(Body& body) {
  BodyState& state = _idleBodies.emplace_back(body, _simulation, _shownPlaces.Take(body.Owner()));
  state.entry = std::prev(_idleBodies.end());
  body._link.state = &state;
  Wake(state);
  RefileBelow(body.Owner());
}

void PhysicsWorld::Remove(Body& body) {
  BodyState& state = *std::exchange(body._link.state, nullptr);
  // A copy, since Unfile erases from the body's own list. Each collider is queued again, to find
  // another body or become scenery.
  for (ColliderState* collider : std::vector(state.colliders)) {
    Unfile(*collider);
    NoteChanged(*collider);
  }
  // Read before the erase destroys the record, and freed only after it.
  ShownPlace& place = state.shownPlace;
  (state.idle ? _idleBodies : _bodies).erase(state.entry);
  _shownPlaces.Free(place);
}

void PhysicsWorld::Wake(BodyState& state) {
  // `idle` tells which list holds the record, so waking twice does nothing; the splice moves the
  // node itself and leaves `entry` valid.
  if (std::exchange(state.idle, false)) _bodies.splice(_bodies.end(), _idleBodies, state.entry);
}

void PhysicsWorld::PullBodies() {
  _dynamicBodies.clear();
  _kinematicBodies.clear();
  _bodiesOnTheirOwn.clear();
  // Of ten bodies, the first turn fetches the fifth and the last four turns fetch nothing. Being
  // in front, `ahead` is not on the node that gets spliced away.
  auto ahead = _bodies.begin();
  for (std::size_t i = 0; i < FetchAhead && ahead != _bodies.end(); ++i) ++ahead;
  for (auto next = _bodies.begin(); next != _bodies.end();) {
    if (ahead != _bodies.end()) ahead++->FetchForPull();
    BodyState& body = *next++;
    body.Pull();
    body.idle = body.IsIdle();
    if (body.idle) {
      _idleBodies.splice(_idleBodies.end(), _bodies, body.entry);
    } else if (body.IsDynamic()) {
      // While its record is at hand: its speeds depend on nothing that the other bodies or the joints do.
      body.Accelerate(_physics.gravity);
      _dynamicBodies.push_back(&body);
      if (body.MovesOnItsOwn()) _bodiesOnTheirOwn.push_back(&body);
    } else {
      _kinematicBodies.push_back(&body);
    }
  }
}

void PhysicsWorld::Step() {
  Refile();
  PullBodies();
  std::erase_if(_joints, [this](JointState& joint) { return !UpdateJoint(joint); });

  // Once every body is in place and held by its joints.
  for (BodyState* body : _bodiesOnTheirOwn) _preciseStep.Run(*body, _physics, _touches);
  // With no substeps allowed, Bullet takes the whole time as one step, without saving up or
  // interpolating.
  _simulation.world.stepSimulation(Clock::StepLength, 0);
  for (int i = 0; i < _simulation.dispatcher.getNumManifolds(); ++i) {
    _touches.AddContacts(*_simulation.dispatcher.getManifoldByIndexInternal(i));
  }

  _triggerSweep.Begin();
  for (std::size_t i = 0; i < _dynamicBodies.size(); ++i) {
    if (i + FetchAhead < _dynamicBodies.size()) _dynamicBodies[i + FetchAhead]->FetchForPush();
    BodyState* body = _dynamicBodies[i];
    body->Push();
    _triggerSweep.Add(*body);
  }
  // A kinematic body may be riding on one that has just moved.
  for (BodyState* body : _kinematicBodies) {
    body->Pull();
    _triggerSweep.Add(*body);
  }
  _triggerSweep.Run(_scenery, _physics, _touches);
  _touches.Report();
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, LayerMask layers) {
  Refile();
  std::optional<RayHit> nearest;
  const auto test = [&](const ColliderState& state) {
    if (!(layers >> state.layer & 1)) return;
    const std::optional<float> distance = (state.body ? state.collider->WorldShape() : state.shape).Hit(ray);
    // On a tie the first found stays, and scenery is tried before bodies.
    if (!distance || (nearest && nearest->distance <= *distance)) return;
    nearest = {state.collider, ray.origin + ray.direction * *distance, *distance};
  };
  _scenery.ForEachAlong(ray, test);
  bool bodiesMayBeHit = false;
  for (int layer = 0; layer < Object::LayerCount; ++layer) {
    bodiesMayBeHit |= (layers >> layer & 1) && _onBodies[static_cast<std::size_t>(layer)] > 0;
  }
  if (!bodiesMayBeHit) return nearest;
  for (const BodyState& body : _bodies) {
    for (const ColliderState* collider : body.colliders) test(*collider);
  }
  return nearest;
}

}  // namespace engine
