/*
 * Answers overlap, distance and ray questions for boxes with a rounding. Two plain boxes are
 * compared by separating axes. Once either shape is rounded, the test becomes a search along its y
 * axis for the point nearest to the other, measured with DistanceTo. Hit uses the same distance to
 * walk a ray up to a curved surface.
 */
#include "engine/physics/shape.h"

#include <limits>

namespace engine {
namespace {

glm::mat3 Abs(const glm::mat3& m) { return {glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2])}; }

/// Two boxes are apart if their shadows are apart on one of fifteen axes.
bool BoxesOverlap(const Shape& a, const Shape& b) {
  // In the frame of `a` its own axes are the unit vectors, so its half size can be used as it
  // stands.
  const Pose relative = a.pose.Inverse() * b.pose;
  const glm::mat3 axes = glm::mat3_cast(relative.rotation);
  const auto apartAlong = [&](Vec3 line) {
    // Parallel edges give a cross product near zero, where both sides of the comparison are near
    // zero too. The slack keeps rounding errors from calling such boxes apart.
    constexpr float Slack = 1e-5f;
    const float reach = glm::dot(glm::abs(line), a.halfSize) + glm::dot(glm::abs(line * axes), b.halfSize);
    return std::abs(glm::dot(line, relative.position)) > reach + Slack;
  };
  const glm::mat3 own{1};
  for (int i = 0; i < 3; ++i) {
    if (apartAlong(own[i]) || apartAlong(axes[i])) return false;
  }
  for (int i = 0; i < 9; ++i) {
    if (apartAlong(glm::cross(own[i / 3], axes[i % 3]))) return false;
  }
  return true;
}

/// The distance to a convex shape has one low point along a line, so it can be closed in on.
bool RoundedOverlaps(const Shape& rounded, const Shape& other) {
  // Only the y half size is searched, so a rounded shape must have no half size along x or z.
  const Vec3 along = rounded.pose.rotation * axis::Up;
  const auto distanceAt = [&](float t) { return other.DistanceTo(rounded.pose.position + along * t); };
  float low = -rounded.halfSize.y, high = rounded.halfSize.y;
  // Each round drops the third next to the farther probe. A length of 2 takes 14 rounds to come
  // under 0.01, and a sphere, with a length of 0, takes none.
  while (high - low > 0.01f) {
    const float third = (high - low) / 3;
    distanceAt(low + third) < distanceAt(high - third) ? high -= third : low += third;
  }
  // DistanceTo has already taken off the other shape's rounding, so only this one's is left to
  // compare.
  return distanceAt((low + high) / 2) <= rounded.rounding;
}

}  // namespace

Extent Shape::Bounds() const {
  // The absolute matrix adds up what each turned axis reaches: half sizes of 1, 2, 3 turned a
  // quarter about z give 2, 1, 3.
  const Vec3 half = Abs(glm::mat3_cast(pose.rotation)) * halfSize + rounding;
  return {pose.position - half, pose.position + half};
}

float Shape::DistanceTo(Vec3 point) const {
  const Vec3 local = glm::conjugate(pose.rotation) * (point - pose.position);
  // Inside a plain box this is 0, not a depth. Only a rounding takes it below 0.
  return glm::length(glm::max(glm::abs(local) - halfSize, Vec3{0})) - rounding;
}

bool Shape::Overlaps(const Shape& other) const {
  if (rounding > 0) return RoundedOverlaps(*this, other);
  return other.rounding > 0 ? RoundedOverlaps(other, *this) : BoxesOverlap(*this, other);
}

std::optional<float> Shape::Hit(const Ray& ray) const {
  if (DistanceTo(ray.origin) <= 0) return std::nullopt;
  const Vec3 origin = glm::conjugate(pose.rotation) * (ray.origin - pose.position);
  const Vec3 direction = glm::conjugate(pose.rotation) * ray.direction;
  float enter = 0, leave = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    const float half = halfSize[i] + rounding;
    // A ray that runs along this pair of faces never crosses them, and dividing by its direction
    // would give huge or undefined values.
    if (std::abs(direction[i]) < 1e-8f) {
      if (std::abs(origin[i]) > half) return std::nullopt;
      continue;
    }
    const float a = (-half - origin[i]) / direction[i], b = (half - origin[i]) / direction[i];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  // From the face of the surrounding box, walk on by the distance that is sure to be free.
  while (enter <= leave) {
    // The direction must have unit length, or a step could pass through the surface. A box is met
    // at its face, so it needs no walk.
    const float free = rounding > 0 ? DistanceTo(ray.origin + ray.direction * enter) : 0;
    if (free < 0.005f) return enter;
    enter += free;
  }
  return std::nullopt;
}

}  // namespace engine
