/*
 * Checks the engine's `Grow` against a slow reference that stamps a soft disc on each pixel, for
 * five radii from below one pixel to 11.5. The glyphs are pseudo-random, and the box and all the
 * coverage bytes must match exactly.
 */
#include "engine/text/detail/glyph_bitmap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::detail {
namespace {

/// The disc laid on every pixel in turn: slow, and plainly what an outline is.
GlyphBitmap GrowPixelByPixel(const GlyphBitmap& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  GlyphBitmap grown{
      glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.left - reach, glyph.top + reach, {}};
  grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // The rim fades over one pixel. With radius 2.5, a distance of 2 gives 1.5, capped at 1, and
      // a distance of 3 gives 0.5.
      const float share =
          std::min(radius + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 1.f);
      if (share <= 0) continue;
      const int weight = static_cast<int>(share * 256);
      for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
          uint8_t& to = grown.coverage[static_cast<size_t>(y + dy + reach) * grown.width + x + dx + reach];
          // Discs that overlap keep the strongest value and do not add up. A full weight is 256,
          // so 255 stays 255, and half of it gives 127.
          to = std::max(to, static_cast<uint8_t>(
                                glyph.coverage[static_cast<size_t>(y) * glyph.width + x] * weight >> 8));
        }
      }
    }
  }
  return grown;
}

// Scattered specks show the disc's shape and its faded rim around each; whole ones show the solid middle.
TEST(GlyphOutline, IsTheDiscLaidOnEveryPixel) {
  // A fixed seed makes each run test the same glyphs.
  uint32_t state = 7;
  const auto next = [&] { return state = state * 1664525 + 1013904223; };
  for (const float radius : {0.4f, 1.f, 2.5f, 5.8f, 11.5f}) {
    GlyphBitmap glyph{23, 31, 2, 28, std::vector<uint8_t>(23 * 31)};
    for (uint8_t& pixel : glyph.coverage) pixel = next() % 16 == 0 ? static_cast<uint8_t>(next() >> 24) : 0;
    // At least one speck is whole, whatever the generator gave.
    glyph.coverage[40] = 255;
    const GlyphBitmap expected = GrowPixelByPixel(glyph, radius), grown = Grow(glyph, radius);
    EXPECT_EQ(std::tie(grown.width, grown.height, grown.left, grown.top),
              std::tie(expected.width, expected.height, expected.left, expected.top));
    EXPECT_EQ(grown.coverage, expected.coverage) << "radius " << radius;
  }
}

}  // namespace
}  // namespace engine::detail
