// Who touches whom in this step, and the Enter, Stay and Exit calls that follow from the step before.
#pragma once

#include <vector>

#include "engine/physics/detail/collider_state.h"

namespace engine {

class Touches {
 public:
  Touches();
  void AddOverlap(const ColliderState& a, const ColliderState& b) { Add(_overlaps, a, b); }
  /// Takes the manifold's points that touch, in place of any that the same pair had earlier in this step.
  void AddContacts(const btPersistentManifold& manifold);
  /// Makes the calls and begins the next step. The game may change anything from within them.
  void Report();

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct Side {
    Handle<Collider> collider;
    Handle<Object> bodyObject;
  };
  /// A pair may be added more than once in a step; the last one counts.
  struct Touch {
    Key key;
    std::uint32_t added;
    Side a, b;
    /// Where its points lie in `_points`.
    std::uint32_t firstPoint = 0, pointCount = 0;
    /// Found in the other step once settled: a touch of this step was there the step before, and one of the
    /// step before lasts into this one.
    bool inOtherStep = false;
  };
  /// The lists keep their room from step to step, so that a step allocates nothing once they have grown.
  struct Pairs {
    /// Both in the order of their keys once settled.
    std::vector<Touch> now, before;

    /// Sorts this step's pairs by key, keeping only the last of each, and finds which were there before.
    void Settle();
    /// Makes this step's pairs those of the step before.
    void Begin();
  };

  Touch& Add(Pairs& pairs, const ColliderState& a, const ColliderState& b);
  /// Calls `call(listener, other side)` for the listeners of both sides.
  template <class Call>
  static void Tell(const Touch& touch, Call call);

  Pairs _overlaps, _contacts;
  std::vector<Vec3> _points;
  std::uint32_t _added = 0;
};

}  // namespace engine
