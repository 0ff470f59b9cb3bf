// The geometry of colliders. Every shape is a box with a rounding: a box has none, a sphere is a rounded
// point, and a capsule a rounded line along its y axis.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};

  Pose operator*(const Pose& inner) const {
    return {position + rotation * inner.position, rotation * inner.rotation};
  }
  Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
  bool operator==(const Pose&) const = default;
};

struct Extent {
  Vec3 low{0}, high{0};

  bool Meets(const Extent& other) const {
    return glm::all(glm::lessThanEqual(low, other.high)) && glm::all(glm::lessThanEqual(other.low, high));
  }
  Extent Joined(const Extent& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
  Extent Grown(float margin) const { return {low - margin, high + margin}; }
};

struct Shape {
  Pose pose;
  Vec3 halfSize{0};
  float rounding = 0;

  Shape PlacedBy(const Pose& outer) const { return {outer * pose, halfSize, rounding}; }
  /// From its centre to its farthest point.
  float Reach() const { return glm::length(halfSize) + rounding; }
  Extent Bounds() const;
  /// Whether the extent lies wholly within it. Only a box tells: a rounded shape holds nothing here.
  bool Holds(const Extent& extent) const {
    if (rounding > 0) return false;
    const Quat toBox = glm::conjugate(pose.rotation);
    const Vec3 centre = toBox * ((extent.low + extent.high) * 0.5f - pose.position);
    const glm::mat3 axes = glm::mat3_cast(toBox);
    const glm::mat3 spread{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])};
    const Vec3 half = spread * ((extent.high - extent.low) * 0.5f);
    return glm::all(glm::lessThanEqual(glm::abs(centre) + half, halfSize));
  }
  /// 0 or less for a point inside.
  float DistanceTo(Vec3 point) const;
  bool Overlaps(const Shape& other) const;
  /// How far along the ray it is met. Nothing when it is missed, or when the ray starts inside it.
  std::optional<float> Hit(const Ray& ray) const;
  bool operator==(const Shape&) const = default;
};

}  // namespace engine
