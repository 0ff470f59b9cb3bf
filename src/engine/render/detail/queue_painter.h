// Turns a render queue into as few draw calls as it can: culls, sorts and batches.
#pragma once

#include "engine/render/detail/flat_painter.h"
#include "engine/render/detail/mesh_painter.h"

namespace engine {

class QueuePainter {
 public:
  QueuePainter() : _meshes(_cache), _flats(_cache) {}

  void BeginFrame();
  int DrawCalls() const { return _drawCalls; }

  /// Solid meshes, nearest first so that fewer pixels are painted twice. A depth-only pass takes the casters.
  void DrawSolid(const RenderQueue& queue, const MeshPass& pass);
  /// Transparent meshes and flat things, farthest first.
  void DrawTransparent(const RenderQueue& queue, const MeshPass& pass);
  void DrawTriangles(const Mat4& toClip, const Texture* texture, std::span<const FlatVertex> triangles);

 private:
  GpuCache _cache;
  MeshPainter _meshes;
  FlatPainter _flats;
  int _drawCalls = 0;
};

}  // namespace engine
