// Lets plain objects run routines that end with the level scene.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class WaitingView {
 public:
  virtual ~WaitingView() = default;
  virtual RoutineHandle StartRoutine(Routine routine) = 0;
  virtual void StopRoutine(RoutineHandle routine) = 0;
};

/// On the object "GameManager".
class WaitingMonoBehaviour : public Component, public WaitingView {
 public:
  RoutineHandle StartRoutine(Routine routine) override { return Component::StartRoutine(std::move(routine)); }
  void StopRoutine(RoutineHandle routine) override { routine.Stop(); }
};

}  // namespace dorvane
