// A picture held in memory. The renderer uploads it when it is first drawn and again after each change, so
// making or editing one never touches the graphics driver. Rows run top to bottom; uv (0, 0) is the top left.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Format {
    Rgba,   ///< Four bytes a pixel, colours already multiplied by alpha.
    Alpha,  ///< One byte of coverage a pixel, drawn as white.
  };
  /// Fills the pixels the first time that somebody looks at them.
  using Painter = std::function<void(std::span<uint8_t> pixels)>;

  /// Fully transparent, unless there is a painter.
  Texture(int width, int height, Format format, Painter painter = {});

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return Vec2(_width, _height); }
  Format PixelFormat() const { return _format; }
  int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }

  std::span<const uint8_t> Pixels() const;
  /// The pixels to write to. Ask again for each change: that is how the renderer learns of it.
  std::span<uint8_t> Edit();
  /// Counts the changes.
  int Revision() const { return _revision; }

  bool repeats = false;  ///< Tiles beyond 0..1 instead of holding its edge.
  bool mipmaps = false;  ///< Stays smooth when drawn much smaller than it is.

 private:
  int _width;
  int _height;
  Format _format;
  int _revision = 0;
  mutable Painter _painter;
  mutable std::vector<uint8_t> _pixels;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A repeating texture whose colour at each pixel's centre, given as uv, comes from `colorAt`. The function
/// runs when the texture is first drawn, so it must capture by value.
TexturePtr PaintTexture(int width, int height, std::function<Color(Vec2 uv)> colorAt);

}  // namespace engine
