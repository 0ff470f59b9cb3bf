// Glyph pictures, rasterised when first asked for and packed into shared textures.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace engine {

class GlyphAtlas {
 public:
  struct Key {
    int face = 0;
    uint32_t glyph = 0;
    int pixelSize = 0;
    float outline = 0;                             ///< As a share of the size; 0 for the glyph itself.
    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
  };

  struct Picture {
    const Texture* page = nullptr;  ///< Null for a glyph with no ink. Lives as long as the atlas.
    Rect uv;
    Rect area;  ///< From the pen, y up, in shares of the size.
  };

  /// The size to rasterise at for text that shows `pixels` high. There are only a few, which bounds the
  /// atlas.
  static int PixelSizeFor(float pixels);

  const Picture& Find(const Fonts& fonts, const Key& key);

 private:
  /// The top left corner of a free place on the last page.
  glm::ivec2 Reserve(glm::ivec2 size);

  std::map<Key, Picture> _pictures;
  std::vector<TexturePtr> _pages;
  glm::ivec2 _cursor{0};
  int _rowHeight = 0;
};

}  // namespace engine
