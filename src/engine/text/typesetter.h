// The runtime module that sets text and turns it into textured quads, for the interface and the world alike.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextQuad {
  const Texture* texture = nullptr;
  Rect area;  ///< In the layout's units, y up.
  Rect uv;    ///< Its top edge, `uv.y`, belongs to the area's highest y.
  Color color;
};

class Typesetter {
 public:
  static constexpr bool MadeOnFirstUse = true;
  bool HasAllGlyphs(std::string_view markup, Typeface typeface = Typeface::Display) const {
    return _fonts.HasAllGlyphs(markup, typeface);
  }

  void ShapeHanAs(HanShapes shapes) { _fonts.ShapeHanAs(shapes); }

  TextLayout LayOut(std::string_view markup, const TextStyle& style, Vec2 box) const {
    return LayOutText(_fonts, markup, style, box);
  }

  /// Back to front: drops, outlines, letters. `pixelsPerUnit` says how sharp they need to be.
  std::vector<TextQuad> Quads(const TextLayout& layout, const TextStyle& style, float pixelsPerUnit);

 private:
  Fonts _fonts;
  GlyphAtlas _atlas;
};

}  // namespace engine
