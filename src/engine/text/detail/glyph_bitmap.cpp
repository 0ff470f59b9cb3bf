#include "engine/text/detail/glyph_bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr int Whole = 256;

/// How much of a pixel `dx`, `dy` away the disc takes, in 256ths.
int Weight(int dx, int dy, float radius) {
  const float share = std::min(radius + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 1.f);
  return share <= 0 ? 0 : static_cast<int>(share * Whole);
}

}  // namespace

// Most of the disc takes its pixels whole, and there the spread is a maximum over a run of each row: runs
// that widen one pixel at a time cost a pass each, where a pass for every pixel of the disc costs its area.
// Only the faded rim needs a pass for each of its pixels.
GlyphBitmap Grow(const GlyphBitmap& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  GlyphBitmap grown{
      glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.left - reach, glyph.top + reach, {}};
  grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
  const auto row = [](auto& bitmap, int y) {
    return bitmap.coverage.data() + static_cast<size_t>(y) * bitmap.width;
  };

  // widest[y] holds, for each pixel of the grown row, the maximum of the glyph's row y over the run around
  // it.
  std::vector<uint8_t> widest(static_cast<size_t>(grown.width) * glyph.height);
  int run = -1;
  const auto widenTo = [&](int halfWidth) {
    for (++run; run <= halfWidth; ++run) {
      for (int y = 0; y < glyph.height; ++y) {
        const uint8_t* from = row(glyph, y);
        uint8_t* to = widest.data() + static_cast<size_t>(y) * grown.width + reach;
        for (const int dx : {-run, run}) {
          for (int x = 0; x < glyph.width; ++x) to[x + dx] = std::max(to[x + dx], from[x]);
        }
      }
    }
    run = halfWidth;
  };

  for (int distance = reach; distance >= 0; --distance) {
    int halfWidth = -1;
    while (halfWidth < reach && Weight(halfWidth + 1, distance, radius) == Whole) ++halfWidth;
    if (halfWidth < 0) continue;
    widenTo(halfWidth);
    for (const int dy : {-distance, distance}) {
      for (int y = 0; y < glyph.height; ++y) {
        const uint8_t* from = widest.data() + static_cast<size_t>(y) * grown.width;
        uint8_t* to = row(grown, y + dy + reach);
        for (int x = 0; x < grown.width; ++x) to[x] = std::max(to[x], from[x]);
      }
      if (distance == 0) break;
    }
  }

  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int weight = Weight(dx, dy, radius);
      if (weight == 0 || weight == Whole) continue;
      for (int y = 0; y < glyph.height; ++y) {
        const uint8_t* from = row(glyph, y);
        uint8_t* to = row(grown, y + dy + reach) + dx + reach;
        for (int x = 0; x < glyph.width; ++x)
          to[x] = std::max(to[x], static_cast<uint8_t>(from[x] * weight >> 8));
      }
    }
  }
  return grown;
}

}  // namespace engine::detail
