/*
 * Builds a clip through chained calls, each returning the clip itself. The named track methods
 * pair a path with a property, whose setter and getter carry values as Vec4, and hand both to
 * AddTrack, which checks the keys and stores the track. Tracks and events both end in Lasting, so
 * the length grows to cover the latest of them.
 */
#include "engine/animation/clip.h"

namespace engine {
namespace {

using clip_values::Widen;

Clip::Property LocalPosition() {
  return {"position", [](Object& target, Vec4 value) { target.SetLocalPosition(value); },
          [](const Object& target) { return Widen(target.LocalPosition()); }};
}

// Keys blend as angles and become a rotation only when set, so 0 to 360 is a full turn; blended as
// rotations, both ends would be the same.
Clip::Property LocalAngles() {
  return {"rotation", [](Object& target, Vec4 value) { target.SetLocalRotation(Euler(value)); },
          [](const Object& target) { return Widen(EulerAngles(target.LocalRotation())); }, true};
}

Clip::Property LocalScale() {
  return {"scale", [](Object& target, Vec4 value) { target.SetLocalScale(Vec3(value)); },
          [](const Object& target) { return Widen(target.LocalScale()); }};
}

Clip::Property Activity() {
  return {"active", [](Object& target, Vec4 value) { target.SetActive(value.x > 0.5f); },
          [](const Object& target) { return Widen(target.IsActiveSelf()); }};
}

}  // namespace

Clip& Clip::Position(std::string path, const Keys<Vec3>& keys) {
  return AddTrack(std::move(path), LocalPosition(), keys);
}

Clip& Clip::Move(std::string path, const Keys<Vec3>& keys) {
  return AddTrack(std::move(path), LocalPosition(), keys, true);
}

Clip& Clip::Rotation(std::string path, const Keys<Vec3>& keys) {
  return AddTrack(std::move(path), LocalAngles(), keys);
}

Clip& Clip::Turn(std::string path, const Keys<Vec3>& keys) {
  return AddTrack(std::move(path), LocalAngles(), keys, true);
}

Clip& Clip::Scale(std::string path, const Keys<float>& keys) {
  return AddTrack(std::move(path), LocalScale(), keys);
}

Clip& Clip::Stretch(std::string path, const Keys<Vec3>& keys) {
  return AddTrack(std::move(path), LocalScale(), keys);
}

Clip& Clip::Active(std::string path, const Keys<bool>& keys) {
  Keys<bool> steps = keys;
  // Step holds the old value until the key's time. With the default easing, false at 0 and true at
  // 1 would pass the 0.5 threshold halfway.
  for (Key<bool>& key : steps) key.ease = Ease::Step;
  return AddTrack(std::move(path), Activity(), steps);
}

Clip& Clip::Spin(std::string path, Vec3 degrees, float seconds) {
  // Linear keeps the speed even; the default easing would slow down at every loop.
  return Turn(std::move(path), {{0, Vec3(0)}, {seconds, degrees, Ease::Linear}});
}

Clip& Clip::Bob(std::string path, Vec3 offset, float seconds) {
  return Move(std::move(path), {{0, Vec3(0)}, {seconds / 2, offset}, {seconds, Vec3(0)}});
}

Clip& Clip::Sway(std::string path, Vec3 degrees, float seconds) {
  return Turn(std::move(path), {{0, -degrees}, {seconds / 2, degrees}, {seconds, -degrees}});
}

Clip& Clip::Call(float time, std::string path, std::function<void(Object&)> call) {
  // Inserting after equal times keeps events of the same moment in the order they were added.
  _cues.insert(std::ranges::upper_bound(_cues, time, {}, &Cue::time),
               {time, std::move(path), std::move(call)});
  return Lasting(time);
}

Clip& Clip::Looping() {
  _loops = true;
  return *this;
}

Clip& Clip::Lasting(float seconds) {
  _length = std::max(_length, seconds);
  return *this;
}

Clip& Clip::AddTrack(Track track) {
  // Equal times pass, and make the value jump. Empty keys must be refused first, as the last key
  // is read below.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key<Vec4>::time)) {
    throw std::invalid_argument(fmt::format("The track of \"{}\" needs keys in order of time", track.path));
  }
  return Lasting(_tracks.emplace_back(std::move(track)).keys.back().time);
}

}  // namespace engine
