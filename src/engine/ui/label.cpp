#include "engine/ui/label.h"

#include "engine/text/typesetter.h"

namespace engine {

void Label::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _typeset.reset();
}

const TextLayout& Label::Layout() const {
  const Vec2 box = Owner().Require<UiRect>().Size();
  if (!_typeset || _typeset->box != box || _typeset->style != style) {
    _typeset = Typeset{style, box, Use<Typesetter>().LayOut(_text, style, box)};
  }
  return _typeset->layout;
}

std::optional<std::string> Label::LinkAt(Vec2 pixel) const {
  const UiRect& rect = Owner().Require<UiRect>();
  return Layout().LinkAt(rect.FromScreen(pixel) - rect.Area().Center());
}

void Label::Paint(const Brush& brush, const Rect& area) const {
  const Vec2 center = area.Center();
  for (TextQuad quad : Use<Typesetter>().Quads(Layout(), style, brush.pixelsPerUnit)) {
    quad.area.x += center.x;
    quad.area.y += center.y;
    brush.Fill(quad.texture, quad.area, quad.uv, quad.color);
  }
}

}  // namespace engine
