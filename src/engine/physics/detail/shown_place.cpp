#include "engine/physics/detail/shown_place.h"

#include "engine/physics/detail/pose_blend.h"

namespace engine {

void ShownPlace::Put(Vec3 position, Quat rotation) {
  object->SetLocalPlace(position, rotation);
  placedAt = object->PlaceChanges();
}

void ShownPlace::ShowTruePose() {
  if (shown && !kinematic && StaysAsPlaced()) {
    Put(after.position, after.rotation);
    // A root's local place is its place in the world, which the step left in the body's pose.
    atPose = pushedAsRoot;
  }
  shown = false;
}

void ShownPlaces::ShowBetweenSteps(float fraction) {
  ForEach<4>([fraction](ShownPlace* four) {
    if (!(four[0].shown || four[1].shown || four[2].shown || four[3].shown)) return;
    // Blended whether shown or not, as four take no longer than one.
    std::array<Pose, 4> blended;
    BlendFour({&four[0].before, &four[1].before, &four[2].before, &four[3].before},
              {&four[0].after, &four[1].after, &four[2].after, &four[3].after}, fraction, blended);
    for (std::size_t i = 0; i < 4; ++i) four[i].ShowBetweenSteps(blended[i]);
  });
}

void ShownPlaces::ShowTruePoses() {
  ForEach<1>([](ShownPlace* place) { place->ShowTruePose(); });
}

ShownPlace& ShownPlaces::Take(Object& object) {
  ShownPlace* place = nullptr;
  if (!_free.empty()) {
    place = _free.back();
    _free.pop_back();
  } else {
    if (_used == _blocks.size() * BlockSize) {
      _blocks.push_back(std::make_unique<std::array<ShownPlace, BlockSize>>());
      // Room for every place to be freed, so that freeing one never looks for memory.
      _free.reserve(_blocks.size() * BlockSize);
    }
    place = &(*_blocks[_used / BlockSize])[_used % BlockSize];
    ++_used;
  }
  *place = {};
  place->object = &object;
  return *place;
}

void ShownPlaces::Free(ShownPlace& place) {
  place = {};
  _free.push_back(&place);
}

}  // namespace engine
