// One font file: shaped by HarfBuzz, rasterised by FreeType.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/text/detail/glyph_bitmap.h"

namespace engine::detail {

/// Lengths are shares of the text's size.
struct FontFile {
  const char* path;
  const char* package;
  /// Which face of a collection.
  int face = 0;
  /// Enlarges a script whose letters are small for their size.
  float scale = 1;
  float thickening = 0;
  float lineHeight = 1.24f;
};

template <auto Release>
struct ReleaseWith {
  void operator()(auto* resource) const { Release(resource); }
};

class FontFace {
 public:
  FontFace(const std::filesystem::path& folder, const FontFile& file);

  bool Has(char32_t character) const { return FT_Get_Char_Index(_face.get(), character) != 0; }
  hb_font_t* Shaper() const { return _shaper.get(); }
  float UnitsPerEm() const { return static_cast<float>(_face->units_per_EM) / _file.scale; }
  float LineHeight() const { return _file.lineHeight; }

  /// The glyph at `pixelSize`, grown all round by `outlinePixels`.
  GlyphBitmap Rasterize(uint32_t glyph, int pixelSize, float outlinePixels);

 private:
  FontFile _file;
  std::unique_ptr<FT_LibraryRec_, ReleaseWith<FT_Done_FreeType>> _library;
  std::unique_ptr<FT_FaceRec_, ReleaseWith<FT_Done_Face>> _face;
  std::unique_ptr<hb_font_t, ReleaseWith<hb_font_destroy>> _shaper;
};

}  // namespace engine::detail
