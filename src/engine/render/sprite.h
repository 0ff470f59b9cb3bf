// Pictures for the interface and the world. They are SVG, loaded once a launch and turned into pixels only
// when first drawn. The root element needs `width` and `height`; gradients need percentages; `clipPath` and
// `<text>` are ignored.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

struct Sprite {
  /// Edges that keep their size when a sliced image stretches, in the sprite's own units.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Border&) const = default;
  };

  TexturePtr texture;
  Vec2 size{0};  ///< The picture's own width and height; the texture may be denser.
  Border border;

  Sprite Sliced(Border edges) const { return {texture, size, edges}; }
  Sprite Sliced(float edge) const { return Sliced({edge, edge, edge, edge}); }

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

/// The picture at `path` below the assets folder, such as "icons/gear.svg". Throws when it is missing.
/// `density` is the number of texture pixels to one unit of the picture.
Sprite LoadSprite(const std::string& path, float density = 1);

/// The picture that `svg` describes, for shapes made in code. The same text gives the same texture.
Sprite SpriteFromSvg(const std::string& svg, float density = 1);

}  // namespace engine
