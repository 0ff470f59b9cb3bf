// What the simulation keeps for each enabled body, and how the two are held in step.
#pragma once

#include <limits>
#include <list>
#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/detail/record_blocks.h"
#include "engine/physics/detail/shown_place.h"
#include "engine/physics/detail/simulation.h"

namespace engine {

/// Part by part. A pose copied whole moves in blocks that straddle its parts, and a block read just after
/// its parts were written waits until the writes have landed.
inline void Place(Pose& pose, Vec3 position, Quat rotation) {
  pose.position = position;
  pose.rotation = rotation;
}

struct BodyState;
/// The bodies that a step attends to, or those it passes over.
using BodyStates = std::list<BodyState, InRecordBlocks<BodyState>>;

/// Ends a rigid body made in a record's own room, or deletes one of its own.
struct EndRigidBody {
  bool inRoom = false;
  void operator()(btRigidBody* rigid) const {
    if (inRoom) {
      rigid->~btRigidBody();
    } else {
      delete rigid;
    }
  }
};
using RigidBodyPtr = std::unique_ptr<btRigidBody, EndRigidBody>;

struct BodyState {
  BodyState(Body& component, Simulation& world, ShownPlace& place);
  ~BodyState() { Dismantle(); }

  /// A kinematic body without colliders needs no attention.
  bool IsIdle() const { return kinematic && colliders.empty(); }
  bool IsDynamic() const { return !kinematic; }
  /// A dynamic body that the world does not step: it moves on its own in precise steps, or has no solid.
  bool MovesOnItsOwn() const { return !_moverInWorld; }

  /// Asks for the lines of the object and the component that Pull and Accelerate read, a few bodies before
  /// they come: those lie apart from the records, so the processor cannot guess them.
  void FetchForPull() const {
    FetchObject(false);
    __builtin_prefetch(&body.mass);
    __builtin_prefetch(&body._push);
    __builtin_prefetch(&body._link.state);
  }
  /// Asks for the lines of the object that Push writes.
  void FetchForPush() const { FetchObject(true); }
  /// Takes over what the game has done to the object, its colliders and the body's settings.
  void Pull();
  /// Applies a step's forces, drag and cap.
  void Accelerate(Vec3 gravity);
  /// Gives the object and the body the outcome of the step.
  void Push();
  /// Takes it out of the simulation until the next Pull.
  void Dismantle();
  /// From a step until the next is prepared, the body's speeds are those that the step left in `mover`.
  Vec3 Velocity() const;
  Vec3 AngularVelocity() const;
  /// Hands them back to the component, to be changed there.
  void TakeSpeeds();

  Body& body;
  /// The body's object, which it has for life. Kept here so that a pass over the bodies need not reach
  /// through the component for it.
  Object& object;
  /// What the passes that show it between steps need, held apart from this record.
  ShownPlace& shownPlace;
  /// The body's own, kept with what the show passes read so that neither they nor the step need reach
  /// through the component for it.
  bool& kinematic;

  // From here to the next public part, what a step reads of every body in flight, kept in the first lines of
  // the record: two or three rather than five or six.

  /// What moves by its own weight; in the world unless the body is precise.
  RigidBodyPtr mover;
  bool idle = true;
  /// Set when one comes or goes.
  bool collidersChanged = true;

 private:
  struct Settings {
    bool kinematic = true;
    float mass = 0, inertiaScale = 0;
    bool operator==(const Settings&) const = default;
  };
  bool _assembled = false;
  /// `mover` is in the world and stepped with the rest, which Bullet would tell from a part of it that a
  /// step need not reach.
  bool _moverInWorld = false;
  /// When every collider is on the body's own object, their shapes change only with its scale.
  bool _allOnBodyObject = false;
  Vec3 _scaleSeen{0};
  /// The object's count of scale changes when its scale was last read, if it then had no parent and its
  /// scale compared equal to `_scaleSeen`: while the count stays and it is a root, that still holds.
  static constexpr std::uint64_t Unseen = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t _scaleSeenAt = Unseen;
  Settings _settings;
  /// As `mover` was last given it; a new one is free along and about every axis.
  Freedom _freedomGiven;
  /// The cap on spin as last seen, and the largest square of a spin within it.
  float _capSeen = std::numeric_limits<float>::quiet_NaN(), _capOnSquare = _capSeen;
  /// The speeds are in `mover` rather than in the component.
  bool _speedsOnMover = false;

 public:
  Simulation& simulation;
  BodyStates::iterator entry;
  std::vector<ColliderState*> colliders;
  /// From the object's origin to the farthest point of any collider, as last pulled.
  float reach = 0;
  /// The layers of its colliders, and of those that are triggers, as last pulled: one bit each.
  LayerMask layers = 0, triggerLayers = 0;
  /// Its collider if it has only one, as last pulled, with what a touch needs of it: most bodies in flight
  /// have one, and a pass over them need not reach for its record.
  struct {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
  } lone;

  /// The object's pose as the simulation knows it, and as it was when triggers were last tested.
  Pose pose, sweptFrom;
  /// The centre of mass and the axes of inertia, relative to the object.
  Pose centre;
  /// What stands in the world for a kinematic or precise body, and is never pushed.
  RigidBodyPtr pusher;
  /// The joints that hold `mover`. They go with it.
  std::vector<std::shared_ptr<btTypedConstraint>> constraints;

 private:
  /// Its counts of changes, its place and its parent, which lie near its start.
  void FetchObject(bool toWrite) const {
    const char* at = reinterpret_cast<const char*>(&object);
    __builtin_prefetch(at, toWrite);
    __builtin_prefetch(at + 64, toWrite);
  }
  /// Nothing that the colliders' shapes on the body depend on has changed since they were last worked out:
  /// they are all on its object, a root whose scale has stayed. Inline, as it most often holds.
  bool ShapesHold(bool root) const {
    return !collidersChanged && _allOnBodyObject && root && object.ScaleChanges() == _scaleSeenAt;
  }
  /// A root's world scale is its own, which spares a look at its parent.
  bool PullColliderShapes(bool root);
  /// Works out `reach` and the layers.
  void MeasureColliders();
  void Assemble();
  btCollisionShape& AssembleShape(const std::vector<ColliderState*>& solids);
  /// Nobody has placed the object or given it another parent since the body last did.
  bool StaysAsPlaced() const { return object.PlaceChanges() == shownPlace.placedAt; }
  /// The object's pose, from that of the centre of mass.
  Pose FromCentre(const Pose& atCentre) const;

  std::unique_ptr<btCollisionShape> _ownShape;
  /// The inverse of `centre`, which takes the centre of mass to the object's origin.
  Pose _fromCentre;
  /// The centre of mass is the object's origin, unturned: `_fromCentre` changes nothing but signs of zeros.
  bool _centred = false;
  /// Where `mover` is made: beside the record, which the passes over the bodies read with it, rather than
  /// wherever the heap had room.
  alignas(btRigidBody) std::byte _moverRoom[sizeof(btRigidBody)];
};

}  // namespace engine
