// The life cycle of a component: created (once, the first time its object is active), enabled (every time),
// start (once, before its first frame or step, after every creation in the scene), frames and physics steps,
// disabled, destroyed. When a tree wakes, all of it is created before any of it is enabled.
//
// Its routines stop when its object is deactivated or destroyed, not when only the component is disabled.
// Object::Copy copies it with its copy constructor; what is only good for one instance belongs in the hooks.
#pragma once

#include <list>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {

class Object;

class Component : public RoutineOwner {
 public:
  Component() = default;
  Component(const Component& source) : RoutineOwner(source), _copy(source._copy), _enabled(source._enabled) {}
  Component& operator=(const Component&) = delete;

  /// The object that carries it. Not to be used in a constructor.
  Object& Owner() const { return *_owner; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object.
  bool IsLive() const { return _live; }
  /// Takes it off its object at the end of the frame.
  void Destroy();
  bool IsBeingDestroyed() const { return _doomed; }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if it was created.
  virtual void OnDestroy() {}

  // Overrides of these five do not call the base: its body is how the engine learns not to call again.
  virtual void OnPhysicsStep() { Ignore(StepHook); }
  virtual void OnFrame() { Ignore(FrameHook); }
  /// After the routines and animations of the frame.
  virtual void OnLateFrame() { Ignore(LateFrameHook); }
  /// Its object or an ancestor was moved, turned, scaled or given a new parent. It comes once, and again only
  /// after the object's place in the world has been read. Note it here; do the work later.
  virtual void OnMoved() { Ignore(MovedHook); }
  /// Its object's layer was set, or that object or an ancestor was given a new parent.
  virtual void OnRegrouped() { Ignore(RegroupedHook); }
  /// For a component whose OnMoved has nothing to note for a while: until it hears again, a move of its
  /// object need not reach it, and one of an object with none that hear costs no look at its components.
  void HearMoves(bool hear);

 private:
  friend class Object;
  friend class LifeCycle;
  friend class ObjectIndex;
  enum Hook : std::uint8_t {
    StepHook = 1,
    FrameHook = 2,
    LateFrameHook = 4,
    MovedHook = 8,
    RegroupedHook = 16
  };

  void Ignore(Hook hook);
  bool HearsMoves() const { return !(_ignoredHooks & MovedHook); }
  bool HearsRegroups() const { return !(_ignoredHooks & RegroupedHook); }
  bool CanRunRoutines() const override;

  Object* _owner = nullptr;
  std::unique_ptr<Component> (*_copy)(const Component&) = nullptr;
  std::list<Component*>::iterator _indexEntry;
  std::uint8_t _ignoredHooks = 0;
  std::uint8_t _listedHooks = 0;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _doomed = false;
};

}  // namespace engine
