// Shows a mesh at its object's place: `object.Add<MeshRenderer>(mesh)`, or with a material after the mesh.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class MeshRenderer : public Drawable {
 public:
  /// Without a material the mesh shows its own colours.
  explicit MeshRenderer(MeshPtr shownMesh = {}, MaterialPtr material = {});

  /// Changing it changes every renderer that shares it, copies of this object included.
  const MaterialPtr& SharedMaterial() const { return _material; }
  /// The material to change for this renderer alone: copied first, if anything else holds it.
  Material& OwnMaterial();
  void SetMaterial(MaterialPtr material);

  void Submit(RenderQueue& queue) const override;

  MeshPtr mesh;
  /// Turn it off for scenery: a caster is drawn twice.
  bool castsShadows = true;
  /// For the ground. It makes each of the mesh's pixels several times dearer.
  bool receivesShadows = false;

 private:
  MaterialPtr _material;
};

}  // namespace engine
