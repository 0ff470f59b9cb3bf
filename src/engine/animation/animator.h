// Plays a state machine, or a single clip, on its object: `object.Add<Animator>(Clip().Bob(...).Looping())`.
//
// - It takes its first pose the moment it is enabled, so its targets must be there by then.
// - Disabling the component freezes it; enabling goes on from there. Deactivating the object starts it
// afresh.
// - What the new state does not animate goes back to its rest pose, and is then left alone; so is everything
//   once a clip that does not loop has ended.
// - A trigger stays set until a transition takes it. One set on an inactive object is dropped.
#pragma once

#include <map>

#include "engine/animation/state_machine.h"

namespace engine {

enum class AnimationTime {
  Scaled,
  Unscaled,     ///< Goes on while the game is paused.
  PhysicsStep,  ///< For whatever moves a collider.
};

class Animator : public Component {
 public:
  explicit Animator(StateMachine machine, AnimationTime timing = AnimationTime::Scaled);

  /// A name that no transition uses is logged as an error.
  void SetTrigger(const std::string& name) { SetFloat(name, Owner().IsActive() ? 1 : 0); }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(const std::string& name, float value);
  bool HasParameter(std::string_view name) const { return _machine->HasParameter(name); }

  /// Back to the first state, with every parameter cleared.
  void Restart();
  const std::string& StateName() const { return State().name; }

  float speed = 1;
  /// How far into the first clip it begins, so that neighbours do not move in step.
  float startTime = 0;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Animators;

  struct Channel {
    Handle<Object> target;
    Vec4 rest{0};
    Vec4 value{0};
    Vec4 fadeFrom{0};
    bool displaced = false;  ///< Not at rest.
  };

  const StateMachine::StateEntry& State() const { return _machine->States()[_state]; }
  void BindChannels();
  void Advance(float seconds);
  const StateMachine::Transition* DueTransition() const;
  bool Holds(const When& when) const;
  float Parameter(const std::string& name) const;
  void Enter(size_t state, float fade);
  void Pose();
  void Write(size_t channel, Vec4 goal);
  void RaiseCues(float from, float to, bool includeEnd);

  std::shared_ptr<const StateMachine> _machine;
  AnimationTime _timing;
  std::vector<Channel> _channels;
  std::map<std::string, float> _parameters;
  size_t _state = 0;
  float _time = 0;
  float _fadeLength = 0;
  float _fadedFor = 0;
  /// Counts the states entered, so that a clip event can be seen to have changed the state.
  int _entries = 0;
  bool _reachedEnd = false;
  bool _startsAfresh = true;
  bool _listed = false;
  /// Over and faded, with no way out that holds: until a parameter is set or a state entered, every frame
  /// would find the same, so none looks.
  bool _settled = false;
};

}  // namespace engine
