// What is to be drawn from one point of view in one frame. Drawables add to it in any order and in world
// space; the renderer culls, sorts and batches. Meshes and textures must outlive the frame.
#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// The order of a transparent thing that asks for no other; see `Material::renderQueue`.
constexpr int DefaultDrawOrder = 3000;

class RenderQueue {
 public:
  struct MeshItem {
    const Mesh* mesh;
    const Material* material;
    Mat4 transform;
    Color tint = White;  ///< Multiplies the material's.
    bool castsShadows = false;
    bool receivesShadows = false;
  };

  /// Flat triangles that are sorted as one thing: a sprite, a text, the particles of one system.
  struct FlatItem {
    const Texture* texture;
    Vec3 center;
    int order;
    std::vector<FlatVertex> triangles;
  };

  /// `viewRotation` is the viewer's, for things that turn to face it.
  explicit RenderQueue(Quat viewRotation = NoRotation) : _viewRotation(viewRotation) {}

  Quat ViewRotation() const { return _viewRotation; }
  /// Fades everything that is added from now on.
  void SetOpacity(float opacity) { _opacity = opacity; }

  void AddMesh(MeshItem item);

  /// Starts a flat item, which the `AddQuad` calls after it fill.
  void BeginFlat(const Texture* texture, Vec3 center, int order = DefaultDrawOrder);
  /// A quad seen from both sides that spans `right` and `down` from its top left corner. `glow` runs from 0,
  /// which covers what is behind, to 1, which only adds light.
  void AddQuad(Vec3 topLeft, Vec3 right, Vec3 down, Color color, const Rect& uv = {0, 0, 1, 1},
               float glow = 0);
  /// The same with free corners, in order around the edge.
  void AddQuad(std::array<FlatVertex, 4> corners);

  const std::vector<MeshItem>& Meshes() const { return _meshes; }
  const std::vector<FlatItem>& Flats() const { return _flats; }

 private:
  Quat _viewRotation;
  float _opacity = 1;
  std::vector<MeshItem> _meshes;
  std::vector<FlatItem> _flats;
};

}  // namespace engine
