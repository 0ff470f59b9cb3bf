// Keeps the bodies, colliders and joints of all scenes, and runs the physics step.
#pragma once

#include <array>
#include <list>
#include <vector>

#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/precise_step.h"
#include "engine/physics/detail/scenery.h"
#include "engine/physics/detail/touches.h"
#include "engine/physics/detail/trigger_sweep.h"

namespace engine {

class PhysicsWorld : public Trackable {
 public:
  static constexpr bool MadeOnFirstUse = true;
  PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void NoteMoved(ColliderState& state);
  void NoteChanged(ColliderState& state);

  void Add(Body& body);
  void Remove(Body& body);
  /// Gives a body the attention of the next step.
  void Wake(BodyState& state);

  void Add(Joint& joint);

  std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers);
  /// Follows a change of which layers meet.
  void Refilter() { _simulation.Refilter(); }
  /// Bullet's world as it stands, for a tool that builds a bare twin of it.
  const btDiscreteDynamicsWorld& Bullet() const { return _simulation.world; }

 private:
  struct JointState {
    Handle<Joint> joint;
    /// Tells a joint to the world from one whose other body has gone.
    bool connected = false;
    /// On the connected body, or in the world.
    std::optional<Vec3> farAnchor;
    std::weak_ptr<btTypedConstraint> constraint;
  };

  void Step();
  /// Files the colliders that have changed or moved.
  void Refile();
  void Unfile(ColliderState& state);
  void RefileBelow(const Object& object);
  /// Takes over what the game has done to the bodies, and gives those that move by their own weight the
  /// speeds of this step.
  void PullBodies();
  /// False when the joint has gone.
  bool UpdateJoint(JointState& state);
  void Release(JointState& state);

  Physics& _physics = Use<Physics>();
  Simulation _simulation{_physics};
  Scenery _scenery{_simulation};
  std::list<ColliderState> _colliders;
  /// Before the bodies, which hold theirs.
  ShownPlaces _shownPlaces;
  /// Before the lists that hold the records.
  RecordBlocks _bodyRecords;
  BodyStates _bodies{InRecordBlocks<BodyState>(_bodyRecords)}, _idleBodies{_bodies.get_allocator()};
  /// Those of `_bodies` that move by their own weight, and the rest, in its order, as pulled for the last
  /// step.
  std::vector<BodyState*> _dynamicBodies, _kinematicBodies;
  /// Those of `_dynamicBodies` that Bullet's world does not hold: precise ones, and those with nothing solid.
  std::vector<BodyState*> _bodiesOnTheirOwn;
  std::vector<JointState> _joints;
  std::vector<Handle<Collider>> _toRefile;
  /// The list being refiled; kept, with its room, for the next.
  std::vector<Handle<Collider>> _refiling;
  TriggerSweep _triggerSweep;
  PreciseStep _preciseStep;
  Touches _touches;
  std::uint64_t _lastSerial = 0;
  /// How many colliders of each layer are on bodies, so that a ray need not look at bodies it would skip.
  std::array<int, Object::LayerCount> _onBodies{};
};

}  // namespace engine
