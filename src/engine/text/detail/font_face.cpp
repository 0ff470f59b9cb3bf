/*
 * Opens one font file twice, once for FreeType to draw from and once for HarfBuzz to shape with.
 * Rasterize sets the size anew at each call, loads the outline into the face's one glyph slot,
 * thickens and renders it there, and copies the pixels out before the next call overwrites them.
 */
#include "engine/text/detail/font_face.h"

#include FT_OUTLINE_H

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::detail {
namespace {

constexpr float SubpixelsPerPixel = 64;

}  // namespace

FontFace::FontFace(const std::filesystem::path& folder, const FontFile& file) : _file(file) {
  const std::filesystem::path path = folder / file.path;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("The font library could not start.");
  // Owned at once, so that a throw further down still releases it. The library is declared before
  // the face and so outlives it.
  _library.reset(library);
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), file.face, &face) != 0) {
    throw std::runtime_error(fmt::format("The font {} is missing or damaged; install the package {}.",
                                         path.string(), file.package));
  }
  _face.reset(face);

  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* tables = hb_face_create(blob, static_cast<unsigned>(file.face));
  _shaper.reset(hb_font_create(tables));
  // The font keeps its own reference to the face, and the face to the blob; these calls give up
  // just the local ones.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
}

GlyphBitmap FontFace::Rasterize(uint32_t glyph, int pixelSize, float outlinePixels) {
  FT_Set_Char_Size(_face.get(), 0,
                   std::lround(static_cast<float>(pixelSize) * _file.scale * SubpixelsPerPixel), 0, 0);
  if (FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_GlyphSlot slot = _face->glyph;
  // In 64ths of a pixel: a thickening of 0.02 at 80 pixels gives 102, about 1.6 pixels.
  const auto thickening = std::lround(_file.thickening * static_cast<float>(pixelSize) * SubpixelsPerPixel);
  FT_Outline_Embolden(&slot->outline, thickening);
  // Emboldening grows the outline to the right and upwards; moving it back by half keeps it
  // centred.
  FT_Outline_Translate(&slot->outline, -thickening / 2, -thickening / 2);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

  const FT_Bitmap& source = slot->bitmap;
  GlyphBitmap bitmap{
      static_cast<int>(source.width), static_cast<int>(source.rows), slot->bitmap_left, slot->bitmap_top, {}};
  for (int y = 0; y < bitmap.height; ++y) {
    // The pitch is the distance between rows in bytes and may exceed the width, so rows are copied
    // one by one.
    const uint8_t* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return outlinePixels > 0 ? Grow(bitmap, outlinePixels) : bitmap;
}

}  // namespace engine::detail
