// Draws lit meshes, many instances to a call.
#pragma once

#include <map>
#include <span>

#include "engine/render/detail/gpu_cache.h"
#include "engine/render/frame.h"

namespace engine {

/// What all the meshes of one pass share.
struct MeshPass {
  Viewpoint viewpoint;
  Atmosphere atmosphere;
  bool depthOnly = false;
  /// Set when a shadow map is bound to `ShadowMapUnit`.
  std::optional<Mat4> worldToShadow;
};

constexpr int ShadowMapUnit = 1;

/// Items with equal keys can share a draw call.
struct BatchKey {
  BatchKey(const RenderQueue::MeshItem& item, const MeshPass& pass);
  auto operator<=>(const BatchKey&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

  const Mesh* mesh;
  const Texture* texture;
  bool shadowed;
  bool mirrored;
};

class MeshPainter {
 public:
  explicit MeshPainter(GpuCache& cache) : _cache(cache) {}

  /// One draw call, for items that share a `BatchKey`.
  void Draw(const MeshPass& pass, std::span<const RenderQueue::MeshItem* const> items);

 private:
  struct Instance {
    Vec4 rows[3];
    Color tint;
    PackedColor emissionAndLit;
    PackedColor rimAndFogged;
    Vec3 textureScaleAndGloss;
  };

  void UseProgram(const MeshPass& pass, const BatchKey& key);
  void FeedInstances(std::span<const RenderQueue::MeshItem* const> items);

  GpuCache& _cache;
  std::map<std::string, GlProgram> _programsByDefines;
  GlBuffer _instanceBuffer;
  std::vector<Instance> _instances;
};

}  // namespace engine
