/*
 * Finds overlaps of rectangles, moves and blends values, and builds or takes apart rotations,
 * without keeping state. Euler chains three AngleAxis turns, and EulerAngles reads the angles back
 * from the matrix entries that this order yields, so the two must change together.
 */
#include "engine/core/math.h"

namespace engine {

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low = glm::max(Min(), other.Min());
  // Rectangles that lie apart give a negative size, held at 0: spans 0 to 2 and 5 to 6 give 2 - 5
  // = -3, so width 0.
  const Vec2 size = glm::max(glm::min(Max(), other.Max()) - low, Vec2{0});
  return {low.x, low.y, size.x, size.y};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation, so flipping one picks the shorter arc;
  // the weighted sum needs normalizing to unit length.
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to length itself: -1e-9 with length 360 wraps to 360, and
  // becomes 0.
  return wrapped < length ? std::max(wrapped, 0.0f) : 0;
}

Quat AngleAxis(float degrees, Vec3 about) { return glm::angleAxis(Radians(degrees), glm::normalize(about)); }

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 EulerAngles(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  Vec3 angles{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
  // Looking straight up or down, y and z turn about the same line; y takes all of it.
  if (std::abs(sinX) > 0.999999f) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
  return {Repeat(Degrees(angles.x), 360), Repeat(Degrees(angles.y), 360), Repeat(Degrees(angles.z), 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  constexpr float Tiny = 1e-6f;
  if (glm::length(forward) < Tiny) return NoRotation;
  forward = glm::normalize(forward);
  Vec3 right = glm::cross(up, forward);
  // With forward along up the cross product vanishes, so an axis not parallel to forward stands
  // in.
  if (glm::length(right) < Tiny) right = std::abs(forward.x) < 0.5f ? axis::Right : axis::Forward;
  right = glm::normalize(right);
  return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
  const glm::mat3 basis = glm::mat3_cast(rotation);
  // Scaling the basis columns makes scale apply first, then rotation, then position.
  return {Vec4{basis[0] * scale.x, 0}, Vec4{basis[1] * scale.y, 0}, Vec4{basis[2] * scale.z, 0},
          Vec4{position, 1}};
}

}  // namespace engine
