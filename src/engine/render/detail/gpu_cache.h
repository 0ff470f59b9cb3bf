// The driver's copies of meshes and textures: made when first drawn, dropped once the original has gone.
#pragma once

#include <unordered_map>

#include "engine/render/detail/gl_objects.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

class GpuCache {
 public:
  /// Call before each frame.
  void DropUnused();

  /// Binds the mesh's vertex array, with shader inputs 0 to 3 fed.
  void Bind(const Mesh& mesh);
  /// Binds to texture unit 0.
  void Bind(const Texture& texture);

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> original;
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
  };

  struct GpuTexture {
    std::weak_ptr<const Texture> original;
    GlTexture name;
    int revision = -1;
  };

  std::unordered_map<const Mesh*, GpuMesh> _meshes;
  std::unordered_map<const Texture*, GpuTexture> _textures;
};

}  // namespace engine
