// Sets a text in a box: shapes it, breaks it into lines between words, and shrinks it until it fits.
// Positions are measured from the box's centre, y up. Needs no display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"
#include "engine/text/text_style.h"

namespace engine {

struct PlacedGlyph {
  int face = 0;
  uint32_t id = 0;
  Vec2 pen{0};
  std::optional<Color> color;  ///< From a colour tag.
};

struct LinkArea {
  std::string id;
  Vec2 min{0};
  Vec2 max{0};
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<LinkArea> links;
  float size = 0;  ///< After shrinking.
  Vec2 extent{0};
  int lines = 0;
  /// False when the text leaves its box even at its smallest size.
  bool fits = true;

  std::optional<std::string> LinkAt(Vec2 point) const;
};

TextLayout LayOutText(const Fonts& fonts, std::string_view markup, const TextStyle& style, Vec2 box);

}  // namespace engine
