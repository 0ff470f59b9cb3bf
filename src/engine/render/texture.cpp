/*
 * Creates a texture's pixels on first access and counts later edits, so that a texture nobody
 * looks at costs no painting.
 */
#include "engine/render/texture.h"

#include <cstring>
#include <utility>

#include "engine/render/vertex.h"

namespace engine {

Texture::Texture(int width, int height, Format format, Painter painter)
    : _width(width), _height(height), _format(format), _painter(std::move(painter)) {}

std::span<const uint8_t> Texture::Pixels() const {
  if (_pixels.empty()) {
    _pixels.resize(static_cast<size_t>(_width) * _height * BytesPerPixel());
    // The painter is taken out before it runs, so it runs once and what it captured is then
    // released.
    if (_painter) std::exchange(_painter, {})(_pixels);
  }
  return _pixels;
}

std::span<uint8_t> Texture::Edit() {
  // Paints first, so that a pending painter cannot later overwrite the edit.
  Pixels();
  ++_revision;
  return _pixels;
}

TexturePtr PaintTexture(int width, int height, std::function<Color(Vec2 uv)> colorAt) {
  auto paint = [width, height, colorAt = std::move(colorAt)](std::span<uint8_t> pixels) {
    uint8_t* next = pixels.data();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x, next += sizeof(PackedColor)) {
        // Half a pixel leads to the centre: in a texture 4 wide, x = 0 gives u = 0.125.
        PackedColor color = PackPremultiplied(colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
        std::memcpy(next, &color, sizeof color);
      }
    }
  };
  auto texture = std::make_shared<Texture>(width, height, Texture::Format::Rgba, std::move(paint));
  texture->repeats = true;
  return texture;
}

}  // namespace engine
