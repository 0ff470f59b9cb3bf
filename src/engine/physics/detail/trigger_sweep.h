// Finds the triggers that each body has met on its way since the step before, by testing poses at most one
// unit apart. Testing only where it ended would let a long blade skip half of what lies in its arc.
#pragma once

#include <list>
#include <vector>

#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/scenery.h"
#include "engine/physics/detail/touches.h"

namespace engine {

namespace detail {
class Sweep;
}

class TriggerSweep {
 public:
  TriggerSweep();
  ~TriggerSweep();
  TriggerSweep(const TriggerSweep&) = delete;
  TriggerSweep& operator=(const TriggerSweep&) = delete;

  void Run(std::list<BodyState>& bodies, const Scenery& scenery, const Physics& physics, Touches& touches);

 private:
  /// Kept with its room from step to step.
  std::vector<detail::Sweep> _sweeps;
};

}  // namespace engine
