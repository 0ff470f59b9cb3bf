// A glyph's coverage, and the outline grown round it.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::detail {

/// Coverage, top row first. `left` and `top` lead from the pen to the first pixel, y up.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

/// Spreads the coverage by a disc of `radius` pixels whose edge fades over one pixel. Unlike a stroked path,
/// this cannot leave holes in tight counters.
GlyphBitmap Grow(const GlyphBitmap& glyph, float radius);

}  // namespace engine::detail
