// Finds the triggers that each body has met on its way since the step before, by testing poses at most one
// unit apart. Testing only where it ended would let a long blade skip half of what lies in its arc.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/scenery.h"
#include "engine/physics/detail/touches.h"

namespace engine {

namespace detail {
struct Way;
class Sweep;
}  // namespace detail

class TriggerSweep {
 public:
  TriggerSweep();
  ~TriggerSweep();
  TriggerSweep(const TriggerSweep&) = delete;
  TriggerSweep& operator=(const TriggerSweep&) = delete;

  /// Forgets the ways of the step before.
  void Begin();
  /// Notes the way that a body in play came in this step, once it has come to its end. Each is added once.
  void Add(BodyState& body);
  void Run(const Scenery& scenery, const Physics& physics, Touches& touches);

 private:
  /// The sweeps of the way's colliders, made the first time they are asked for.
  std::span<detail::Sweep> SweepsOf(detail::Way& way);

  /// So many of the fixed triggers within reach of the ways are tested by each way in turn. With more, each
  /// searches the scenery's tree.
  static constexpr std::size_t FewTriggers = 8;

  // Kept with their room from step to step.
  std::vector<detail::Way> _ways;
  std::vector<detail::Sweep> _sweeps;
  /// Of the ways noted: the sweeps made of them are never more.
  std::size_t _colliders = 0;
  /// Holds the outlines of all the ways noted, and has the layers of all their colliders.
  Extent _reach;
  LayerMask _layers = 0;
  std::array<const ColliderState*, FewTriggers> _triggersInReach{};
};

}  // namespace engine
