// Makes every call of a component's life cycle. A hook may switch, add, move or destroy anything, itself
// included: each step looks at how things stand now, and nothing is freed before the end of the frame.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class LifeCycle : public RoutineOwner {
 public:
  static constexpr bool MadeOnFirstUse = true;
  LifeCycle();

  /// Brings trees in line with their switches, together: all is created before anything is enabled.
  void Settle(std::span<Object* const> trees);
  void Settle(Object& tree);
  void Settle(Component& component);
  /// For a component that was added to an active object.
  void Adopt(Component& component);

  /// Starts what has been enabled for the first time.
  void StartPending();

  void Doom(Object& object);
  void Doom(Component& component);
  /// Only between frames and at their end.
  void DestroyNow(std::span<Object* const> trees);
  void DestroyDoomed();

 private:
  struct TickList {
    Component::Hook hook;
    void (Component::*call)();
    std::vector<Handle<Component>> components;
  };

  static bool ShouldBeActive(const Object& object);
  void UpdateActive(Object& object, std::vector<Component*>& changed);
  void Create(Component& component);
  void Enlist(Component& component);
  void Tick(TickList& list);
  void DestroyNow(Component& component);
  void AnnounceEnd(Component& component);
  void Free(Object& object);

  std::vector<Handle<Component>> _toStart;
  TickList _steps{Component::StepHook, &Component::OnPhysicsStep, {}};
  TickList _frames{Component::FrameHook, &Component::OnFrame, {}};
  TickList _lateFrames{Component::LateFrameHook, &Component::OnLateFrame, {}};
  std::vector<Handle<Object>> _doomedObjects;
  std::vector<Handle<Component>> _doomedComponents;
};

}  // namespace engine
