/*
 * Makes textured quads from a finished layout: the atlas gives each glyph's picture at the needed
 * sharpness, and whole passes over the text stack drop, outline and letters.
 */
#include "engine/text/typesetter.h"

namespace engine {

std::vector<TextQuad> Typesetter::Quads(const TextLayout& layout, const TextStyle& style,
                                        float pixelsPerUnit) {
  std::vector<TextQuad> quads;
  // One picture of each glyph, and one more for each of its drop and outline: room for all at once.
  const std::size_t passes = 1 + (style.drop > 0 ? 1 : 0) + (style.outline > 0 ? 1 : 0);
  quads.reserve(layout.glyphs.size() * passes);
  const float size = layout.size;
  // Sharpness only picks the picture. The quads themselves are measured in the layout's units.
  const int pixelSize = GlyphAtlas::PixelSizeFor(size * pixelsPerUnit);
  const auto add = [&](const PlacedGlyph& glyph, float outline, float drop, Color color) {
    const auto& [page, uv, area] = _atlas.Find(_fonts, {glyph.face, glyph.id, pixelSize, outline});
    if (!page) return;
    color.a *= style.color.a;
    const Vec2 corner = glyph.pen + Vec2(area.x, area.y - drop) * size;
    quads.push_back({page, {corner.x, corner.y, area.width * size, area.height * size}, uv, color});
  };

  // Passes run over the whole text, not glyph by glyph, so that no outline covers a neighbouring
  // letter.
  if (style.drop > 0) {
    for (const PlacedGlyph& glyph : layout.glyphs) add(glyph, style.outline, style.drop, style.outlineColor);
  }
  if (style.outline > 0) {
    for (const PlacedGlyph& glyph : layout.glyphs) add(glyph, style.outline, 0, style.outlineColor);
  }
  // Alpha is 1 here because `add` multiplies by the style's alpha, and 0.5 would otherwise become
  // 0.25.
  const Color plain{style.color.r, style.color.g, style.color.b, 1};
  for (const PlacedGlyph& glyph : layout.glyphs) add(glyph, 0, 0, glyph.color.value_or(plain));
  return quads;
}

}  // namespace engine
