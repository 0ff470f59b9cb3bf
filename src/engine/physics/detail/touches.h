// Who touches whom in this step, and the Enter, Stay and Exit calls that follow from the step before.
#pragma once

#include <map>
#include <vector>

#include "engine/physics/detail/collider_state.h"

namespace engine {

class Touches {
 public:
  void AddOverlap(const ColliderState& a, const ColliderState& b) { Add(_overlaps, a, b); }
  /// Takes the manifold's points that touch, in place of any that the same pair had earlier in this step.
  void AddContacts(const btPersistentManifold& manifold);
  /// Makes the calls and begins the next step. The game may change anything from within them.
  void Report();

 private:
  struct Side {
    Handle<Collider> collider;
    Handle<Object> bodyObject;
  };
  struct Touch {
    Side a, b;
    std::vector<Vec3> points;
  };
  using Pairs = std::map<std::pair<std::uint64_t, std::uint64_t>, Touch>;

  static Touch& Add(Pairs& pairs, const ColliderState& a, const ColliderState& b);
  /// Calls `call(listener, other side)` for the listeners of both sides.
  template <class Call>
  static void Tell(const Touch& touch, Call call);

  Pairs _overlaps, _overlapsBefore, _contacts, _contactsBefore;
};

}  // namespace engine
