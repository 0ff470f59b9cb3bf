/*
 * Sets text lazily and keeps up to two results, one at the label's own size and one at the size
 * shared with its group. Drawing and link lookup both go through Layout, so they agree on where
 * the text is.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <limits>

#include "engine/text/typesetter.h"

namespace engine {

void Label::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  // Set compares box and style but not the text, so both layouts must be dropped here.
  _own.reset();
  _shared.reset();
}

const TextLayout& Label::Set(std::optional<Typeset>& typeset, const TextStyle& with) const {
  const Vec2 box = Owner().Require<UiRect>().Size();
  if (!typeset || typeset->box != box || typeset->style != with) {
    typeset = Typeset{with, box, Use<Typesetter>().LayOut(_text, with, box)};
  }
  return typeset->layout;
}

const TextLayout& Label::OwnLayout() const { return Set(_own, style); }

const TextLayout& Label::Layout() const {
  const SharedTextSize* share = sharesSizeWith.Peek();
  const float size = share ? share->Size() : style.size;
  if (size >= style.size) return OwnLayout();
  // Smaller than its own size, but never smaller than it would shrink to alone.
  TextStyle shared = style;
  // Keeps the same smallest size: 40 with minScale 0.5 may shrink to 20, so at a shared 25 the
  // scale becomes 0.8.
  shared.minScale = std::min(1.f, style.size * style.minScale / size);
  shared.size = size;
  return Set(_shared, shared);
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

namespace engine {

void SharedTextSize::Add(Label& label) {
  _labels.push_back(label);
  label.sharesSizeWith = *this;
}

float SharedTextSize::Size() const {
  float size = std::numeric_limits<float>::max();
  for (const Handle<Label>& label : _labels) {
    // Asks for the own layout, since Layout would call back into Size. With no active label the
    // float maximum is returned, and Layout then picks the own one.
    if (const Label* shown = label.Peek(); shown && shown->Owner().IsActive())
      size = std::min(size, shown->OwnLayout().size);
  }
  return size;
}

}  // namespace engine
