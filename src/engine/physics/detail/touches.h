// Who touches whom in this step, and the Enter, Stay and Exit calls that follow from the step before.
#pragma once

#include <vector>

#include "engine/physics/detail/collider_state.h"

namespace engine {

struct BodyState;

class Touches {
 public:
  Touches();
  void AddOverlap(const ColliderState& a, const ColliderState& b) { Add(_overlaps, SideOf(a), SideOf(b)); }
  /// For the lone collider of `body`, from what the body keeps of it.
  void AddOverlapOfLone(const BodyState& body, const ColliderState& other);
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
  /// A pair as it is found in a step. A pair may be added more than once in a step; the last one counts.
  struct Added {
    Key key;
    std::uint32_t order;
    Collider *a, *b;
    /// The objects of their bodies, or their own where they have none.
    Object *aObject, *bObject;
    /// Where its points lie in `_points`.
    std::uint32_t firstPoint = 0, pointCount = 0;
  };
  struct Touch {
    Key key;
    Side a, b;
    std::uint32_t firstPoint = 0, pointCount = 0;
    /// Found in the other step once settled: a touch of this step was there the step before, and one of the
    /// step before lasts into this one.
    bool inOtherStep = false;
    /// The calls that some component on its objects may hear, as found while the count of component changes
    /// stood at `heardAsOf`. It carries over to the next step, where a touch that lasts or ends need not look
    /// again for those who hear its Stay or Exit if no component has come or gone.
    std::uint8_t heard = CollisionListener::EveryCall;
    std::uint64_t heardAsOf = 0;
  };
  /// The lists keep their room from step to step, so that a step allocates nothing once they have grown.
  struct Pairs {
    std::vector<Added> added;
    /// Both in the order of their keys.
    std::vector<Touch> now, before;

    /// Makes the touches of this step from the pairs added, keeping only the last of each, and finds which
    /// were there before.
    void Settle();
    /// Makes this step's touches those of the step before.
    void Begin();
  };

  /// A collider as a pair is made of it.
  struct Found {
    Collider* collider;
    std::uint64_t serial;
    Object* bodyObject;
  };
  static Found SideOf(const ColliderState& state);
  Added& Add(Pairs& pairs, const Found& a, const Found& b);
  /// Calls `call(listener, other side)` for the listeners of both sides that may hear any of `calls`, and
  /// returns all the calls that those on both sides may hear (every call, if it did not see them all).
  template <class Call>
  static std::uint8_t Tell(const Touch& touch, std::uint8_t calls, Call call);
  /// None on the touch can hear `calls`, as last found.
  static bool IsUnheard(const Touch& touch, std::uint8_t calls);
  /// Tells a touch of this step, unless it lasts from the step before and none on it can hear `calls`.
  template <class Call>
  static void TellLasting(Touch& touch, std::uint8_t calls, Call call);

  Pairs _overlaps, _contacts;
  std::vector<Vec3> _points;
  std::uint32_t _added = 0;
};

}  // namespace engine
