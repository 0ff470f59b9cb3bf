/*
 * Collects meshes and flat quads, applying the queue's opacity as they arrive.
 */
#include "engine/render/render_queue.h"

namespace engine {

void RenderQueue::AddMesh(MeshItem item) {
  item.tint.a *= _opacity;
  _meshes.push_back(item);
}

void RenderQueue::BeginFlat(const Texture* texture, Vec3 center, int order) {
  _flats.push_back({texture, center, order});
}

void RenderQueue::AddQuad(Vec3 topLeft, Vec3 right, Vec3 down, Color color, const Rect& uv, float glow) {
  PackedColor packed = PackPremultiplied(color);
  // The colour is already multiplied by its alpha, so lowering alpha alone hides less of what is
  // behind: at a glow of 1 it only adds light.
  packed.a = static_cast<uint8_t>(packed.a * (1 - glow));
  AddQuad({{{topLeft, {uv.x, uv.y}, packed},
            {topLeft + right, {uv.x + uv.width, uv.y}, packed},
            {topLeft + right + down, {uv.x + uv.width, uv.y + uv.height}, packed},
            {topLeft + down, {uv.x, uv.y + uv.height}, packed}}});
}

void RenderQueue::AddQuad(std::array<FlatVertex, 4> corners) {
  if (_opacity < 1) {
    for (FlatVertex& corner : corners) {
      corner.color = Pack(Unpack(corner.color) * _opacity);
    }
  }
  // Quads join the latest batch, so `BeginFlat` must come first.
  for (int index : QuadTriangles) _flats.back().triangles.push_back(corners[index]);
}

}  // namespace engine
