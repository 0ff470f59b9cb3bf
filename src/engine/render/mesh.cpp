/*
 * Works out the boxes used for culling: once from the vertices when a mesh is made, then again for
 * each transform asked of it.
 */
#include "engine/render/mesh.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& transform) const {
  // Absolute columns add up the farthest reach on each axis: extents (2, 1, 1) turned a quarter
  // about y become (1, 1, 2).
  Vec3 reach = glm::abs(Vec3(transform[0])) * extents.x + glm::abs(Vec3(transform[1])) * extents.y +
               glm::abs(Vec3(transform[2])) * extents.z;
  return {Vec3(transform * Vec4(center, 1)), reach};
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
  // Without vertices the bounds stay a point at the origin.
  if (_vertices.empty()) return;
  Vec3 low = _vertices.front().position;
  Vec3 high = low;
  for (const MeshVertex& vertex : _vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  _bounds = {(low + high) / 2.f, (high - low) / 2.f};
}

}  // namespace engine
