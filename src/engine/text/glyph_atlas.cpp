/*
 * Keeps one picture per key and rasterises a glyph the first time it is asked for. Find copies the
 * coverage into a place that Reserve hands out on the last page, then records where it lies in the
 * texture and where it goes relative to the pen. Pages are filled row by row, and places are not
 * given back.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/text/detail/font_face.h"

namespace engine {
namespace {

constexpr int PageSize = 1024;
/// Empty pixels round each glyph, so that filtering never picks up a neighbour.
constexpr int Margin = 1;
// Must ascend, for the binary search.
constexpr int PixelSizes[] = {16, 22, 30, 42, 58, 80, 112, 160};
/// Glyphs are not aligned to pixels, and stay crisp only when drawn a little smaller than they are.
constexpr float Oversampling = 1.2f;

}  // namespace

int GlyphAtlas::PixelSizeFor(float pixels) {
  // The search stops before the last entry, so larger texts get 160: 20 pixels ask for 24 and get
  // 30, while 150 ask for 180 and get 160.
  return *std::lower_bound(std::begin(PixelSizes), std::end(PixelSizes) - 1, pixels * Oversampling);
}

const GlyphAtlas::Picture& GlyphAtlas::Find(const Fonts& fonts, const Key& key) {
  const auto [entry, isNew] = _pictures.try_emplace(key);
  Picture& picture = entry->second;
  if (!isNew) return picture;

  const auto em = static_cast<float>(key.pixelSize);
  const detail::GlyphBitmap bitmap =
      fonts.Face(key.face).Rasterize(key.glyph, key.pixelSize, key.outline * em);
  // The entry stays with a null page, so a glyph without ink is not rasterised again.
  if (bitmap.coverage.empty()) return picture;

  const glm::ivec2 padded(bitmap.width + 2 * Margin, bitmap.height + 2 * Margin);
  const glm::ivec2 corner = Reserve(padded);
  const std::span<uint8_t> pixels = _pages.back()->Edit();
  for (ptrdiff_t row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                pixels.begin() + (corner.y + Margin + row) * PageSize + corner.x + Margin);
  }

  const auto scaled = [](Vec2 origin, Vec2 size, float unit) {
    return Rect{origin.x / unit, origin.y / unit, size.x / unit, size.y / unit};
  };
  picture.page = _pages.back().get();
  picture.uv = scaled(corner, padded, PageSize);
  // The origin is the bottom edge: a top of 10 and a height of 12 give 10 + 1 - 14 = -3.
  picture.area = scaled(Vec2(bitmap.left - Margin, bitmap.top + Margin - padded.y), padded, em);
  return picture;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (_cursor.x + size.x > PageSize) {
    _cursor = {0, _cursor.y + _rowHeight};
    _rowHeight = 0;
  }
  // Checked after the change of row, which may have moved the cursor too far down.
  if (_pages.empty() || _cursor.y + size.y > PageSize) {
    _pages.push_back(std::make_shared<Texture>(PageSize, PageSize, Texture::Format::Alpha));
    _cursor = {0, 0};
    _rowHeight = 0;
  }
  const glm::ivec2 corner = _cursor;
  _cursor.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  return corner;
}

}  // namespace engine
