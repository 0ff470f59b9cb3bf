// Triangles that never change once made, shared by every object that shows them. Objects with the same mesh
// and texture are drawn in one call. Make them with `MeshBuilder`.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/vertex.h"

namespace engine {

/// A box along the axes.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0};  ///< Half the size.

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  /// The smallest such box around this one after `transform`.
  Bounds Transformed(const Mat4& transform) const;
};

class Mesh : public std::enable_shared_from_this<Mesh> {
 public:
  /// Three indices a triangle, clockwise as seen from outside.
  Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

  const std::vector<MeshVertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const Bounds& LocalBounds() const { return _bounds; }

 private:
  std::vector<MeshVertex> _vertices;
  std::vector<uint32_t> _indices;
  Bounds _bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
