// Draws unlit triangles: the sky, sprites, glyphs, particles and the interface.
#pragma once

#include <span>

#include "engine/render/detail/gpu_cache.h"

namespace engine {

class FlatPainter {
 public:
  explicit FlatPainter(GpuCache& cache);

  /// One draw call. A null texture gives plain colour.
  void Draw(const Mat4& toClip, const Texture* texture, std::span<const FlatVertex> triangles);

 private:
  GpuCache& _cache;
  GlProgram _plain;
  GlProgram _textured;
  GlVertexArray _vertexArray;
  GlBuffer _vertices;
};

}  // namespace engine
