// The space that a viewpoint sees.
#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace engine {

class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      _planes[2 * axis] = rows[3] + rows[axis];
      _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  /// May say yes to a box just outside a corner, never no to one inside.
  bool Sees(const Bounds& bounds) const {
    for (const Vec4& plane : _planes) {
      Vec3 normal(plane);
      if (glm::dot(normal, bounds.center) + plane.w < -glm::dot(glm::abs(normal), bounds.extents))
        return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace engine
