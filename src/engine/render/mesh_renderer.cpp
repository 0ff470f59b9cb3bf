/*
 * Replaces a missing material with a new one, and queues the mesh, if there is one, at its
 * object's place.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr shownMesh, MaterialPtr material) : mesh(std::move(shownMesh)) {
  SetMaterial(std::move(material));
}

Material& MeshRenderer::OwnMaterial() {
  // The other holders keep the old material unchanged.
  if (_material.use_count() > 1) _material = MakeMaterial(*_material);
  return *_material;
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
  _material = material ? std::move(material) : MakeMaterial();
}

void MeshRenderer::Submit(RenderQueue& queue) const {
  if (mesh)
    queue.AddMesh({mesh.get(), _material.get(), Owner().WorldMatrix(), White, castsShadows, receivesShadows});
}

}  // namespace engine
