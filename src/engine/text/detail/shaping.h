// Turns tagged text into one long row of glyphs that knows where it may be broken into lines.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace engine::detail {

/// Lengths are shares of the text's size.
struct ShapedGlyph {
  int face = 0;
  uint32_t id = 0;
  size_t span = 0;
  float advance = 0;
  Vec2 offset{0};
  bool startsWord = false;  ///< A line may begin here.
  bool isBlank = false;
  bool endsLine = false;
};

std::vector<ShapedGlyph> Shape(const Fonts& fonts, const std::vector<TextSpan>& spans, Typeface typeface);

}  // namespace engine::detail
