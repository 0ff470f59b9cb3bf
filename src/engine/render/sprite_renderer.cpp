/*
 * Adds one quad centred on the object, scaling the sprite's size by the plane's axes; down is the
 * negated y axis.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteRenderer::Submit(RenderQueue& queue) const {
  const Mat4 place = PlaneOf(queue, facesCamera);
  const Vec3 center = place[3], right = place[0] * size.x, down = place[1] * -size.y;
  queue.BeginFlat(sprite.texture.get(), center, order);
  queue.AddQuad(center - (right + down) / 2.f, right, down, color, {0, 0, 1, 1}, glow);
}

}  // namespace engine
