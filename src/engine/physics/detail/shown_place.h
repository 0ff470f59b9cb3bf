// What the passes that show the bodies between steps need of each body, held apart from the rest of its
// record. A pass over the bodies reads these in the order they lie in memory, and reaches out only to the
// objects that it places, rather than chasing every body's record.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace engine {

struct ShownPlace {
  /// Puts the object at `blended`, between its last two poses, for the frame, and back again for the next
  /// step. Inline, as the pass that blends four at a time would spend on four calls what it saves.
  void ShowBetweenSteps(const Pose& blended) {
    // Once the game has placed or stopped it, it stays where it was put.
    shown = shown && !kinematic && StaysAsPlaced();
    if (!shown) return;
    Put(blended.position, blended.rotation);
    atPose = false;
  }
  void ShowTruePose();
  /// Nobody has placed the object or given it another parent since the body last did.
  bool StaysAsPlaced() const { return object->PlaceChanges() == placedAt; }
  /// Places the object and notes that it was the body.
  void Put(Vec3 position, Quat rotation);

  /// The body's object; none while the place is free.
  Object* object = nullptr;
  /// The object's count of place changes when the body last placed it or took over its place.
  std::uint64_t placedAt = 0;
  /// The object's local place before and after the last step.
  Pose before, after;
  /// As the body's own, which tells it here whenever it changes.
  bool kinematic = false;
  /// From the step until the game places it: shown between its last two poses, and put back for the next
  /// step.
  bool shown = false;
  /// While the count stays at `placedAt`, the object is a root at the body's pose, and the body has nothing
  /// to take over.
  bool atPose = false;
  /// It was a root when it was last pushed.
  bool pushedAsRoot = false;
};

/// Places that keep their address while others come and go.
class ShownPlaces {
 public:
  /// A place of its own for the body of `object`.
  ShownPlace& Take(Object& object);
  void Free(ShownPlace& place);
  void ShowBetweenSteps(float fraction);
  void ShowTruePoses();

 private:
  /// Free places too, which show nothing, and in fours the places of a block that were never taken.
  template <std::size_t Count, class Visit>
  void ForEach(const Visit& visit) {
    static_assert(BlockSize % Count == 0);
    std::size_t left = _used;
    for (const auto& block : _blocks) {
      for (std::size_t i = 0; i < std::min(left, BlockSize); i += Count) visit(&(*block)[i]);
      if (left <= BlockSize) return;
      left -= BlockSize;
    }
  }

  static constexpr std::size_t BlockSize = 256;
  std::vector<std::unique_ptr<std::array<ShownPlace, BlockSize>>> _blocks;
  /// How many places have ever been taken, from the first.
  std::size_t _used = 0;
  std::vector<ShownPlace*> _free;
};

}  // namespace engine
