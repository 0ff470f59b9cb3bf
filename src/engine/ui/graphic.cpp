/*
 * Turns a rectangle into one textured quad, corner by corner, in the brush's space.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Brush::Fill(const Texture* texture, const Rect& area, const Rect& uv, Color color) const {
  if (area.IsEmpty()) return;
  const auto corner = [&](Vec2 share) {
    // The share counts upward but `uv` downward, so the top corners take `uv.Min().y`.
    return Vertex(area.Min() + area.Size() * share, uv.Min() + uv.Size() * Vec2{share.x, 1 - share.y}, color);
  };
  list.AddQuad(texture, {corner(anchor::BottomLeft), corner(anchor::TopLeft), corner(anchor::TopRight),
                         corner(anchor::BottomRight)});
}

}  // namespace engine
