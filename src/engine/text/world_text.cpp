/*
 * Draws a text as flat quads in the world, laying it out at one fixed size and scaling the quads
 * to the wanted one. The layout is kept between frames and made again only when its text, style or
 * box differs.
 */
#include "engine/text/world_text.h"

#include "engine/text/typesetter.h"

namespace engine {
namespace {

/// Every text is set at this size and then scaled, since its size on the screen changes all the time.
constexpr float SetSize = 64;
constexpr Vec2 NoBox{1e4f};

}  // namespace

WorldText::WorldText(std::string text, float size)
    : style{.size = size, .wrap = false, .outline = 0.08f, .drop = 0.06f, .outlineColor = Rgb(0x23305a)},
      _text(std::move(text)) {}

void WorldText::Submit(RenderQueue& queue) const {
  const float scale = style.size / SetSize;
  if (scale <= 0) return;
  TextStyle setStyle = style;
  setStyle.size = SetSize;
  // The box is brought to the set size as well: at size 2 the scale is 1/32, so a box 4 wide
  // becomes 128.
  const Vec2 setBox = box ? *box / scale : NoBox;
  Typesetter& typesetter = Use<Typesetter>();
  if (!_setting || _setting->text != _text || _setting->style != setStyle || _setting->box != setBox) {
    _setting = Setting{_text, setStyle, setBox, typesetter.LayOut(_text, setStyle, setBox)};
  }

  const Mat4 plane = PlaneOf(queue, facesCamera);
  const Vec3 center = plane[3], right = plane[0] * scale, up = plane[1] * scale;
  const Texture* page = nullptr;
  for (const TextQuad& quad : typesetter.Quads(_setting->layout, setStyle, 1)) {
    // A new batch starts wherever the atlas page changes, which keeps the quads in their
    // back-to-front order.
    if (quad.texture != page) queue.BeginFlat(page = quad.texture, center, order);
    // Starts at the top left and runs down, since `uv.y` belongs to the top edge.
    queue.AddQuad(center + right * quad.area.x + up * quad.area.Max().y, right * quad.area.width,
                  -up * quad.area.height, quad.color, quad.uv);
  }
}

}  // namespace engine
