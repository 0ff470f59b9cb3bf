#include "engine/physics/detail/shown_place.h"

namespace engine {

void ShownPlace::Put(Vec3 position, Quat rotation) {
  object->SetLocalPlace(position, rotation);
  placedAt = object->PlaceChanges();
}

void ShownPlace::ShowBetweenSteps(float fraction) {
  // Once the game has placed or stopped it, it stays where it was put.
  shown = shown && !kinematic && StaysAsPlaced();
  if (!shown) return;
  Put(Lerp(before.position, after.position, fraction), Lerp(before.rotation, after.rotation, fraction));
  atPose = false;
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
  ForEach([fraction](ShownPlace& place) { place.ShowBetweenSteps(fraction); });
}

void ShownPlaces::ShowTruePoses() {
  ForEach([](ShownPlace& place) { place.ShowTruePose(); });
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
