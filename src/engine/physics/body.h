// A rigid body moves its object, and owns the colliders on and below it. A kinematic one is moved by its
// object instead. Setting the object's place teleports it.
//
// Each step: forces and torques as changes of velocity (a continuous one acts for that one step), gravity,
// drag as v /= 1 + step * drag, then the cap on spin. Frames show a dynamic body between its last two steps;
// the steps themselves see its true place.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace engine {

struct BodyState;

enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

/// The world axes along and about which a body may move: 1 for free, 0 for frozen.
struct Freedom {
  Vec3 move{1};
  Vec3 turn{1};
};

/// Keeps a body in the x-y plane.
inline const Freedom InPlane{{1, 1, 0}, {0, 0, 1}};

class Body final : public Component {
 public:
  explicit Body(float bodyMass = 1) : mass(bodyMass) {}

  float mass;
  float drag = 0;
  float angularDrag = 0.05f;
  /// Radians a second.
  float maxAngularSpeed = 7;
  bool useGravity = true;
  Freedom freedom;
  /// Multiplies the inertia that follows from its shape.
  float inertiaScale = 1;
  /// For a long, fast body: it moves in steps short enough that it passes through nothing. It pushes other
  /// dynamic bodies without being pushed back. Set before it wakes.
  bool precise = false;

  bool IsKinematic() const { return _kinematic; }
  /// Making it kinematic brings it to a stop.
  Body& SetKinematic(bool kinematic);

  Vec3 Velocity() const { return _link.Velocity(); }
  void SetVelocity(Vec3 velocity);
  /// Radians a second.
  Vec3 AngularVelocity() const { return _link.AngularVelocity(); }
  void SetAngularVelocity(Vec3 velocity);
  /// They act in the next step, unless the body is kinematic by then.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// A continuous torque, or with Impulse a sudden one.
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

 private:
  friend class PhysicsWorld;
  friend struct BodyState;
  /// The link to the simulation, which a copy does not share, and the speeds, which it takes as they are at
  /// the moment: from a step until the next is prepared, those of a body in flight are where the step left
  /// them.
  struct Link {
    Link() = default;
    /// With the speeds of the moment.
    Link(const Link& source) : velocity(source.Velocity()), angularVelocity(source.AngularVelocity()) {}
    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;
    Vec3 velocity{0}, angularVelocity{0};
    BodyState* state = nullptr;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Halt();

  bool _kinematic = false;
  Vec3 _push{0}, _twist{0};
  Link _link;
};

/// Pins a point of its object's body to another body, or to the world, and leaves it free to turn. The point
/// on the other body is where the two meet when the joint first acts. It lets go as soon as it is destroyed.
class Joint final : public Component {
 public:
  explicit Joint(Handle<Body> other = {}, Vec3 localAnchor = Vec3{0})
      : connectedBody(std::move(other)), anchor(localAnchor) {}

  Handle<Body> connectedBody;
  Vec3 anchor;

 private:
  void OnEnable() override;
};

}  // namespace engine
