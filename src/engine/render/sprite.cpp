/*
 * Turns SVG text into sprites and caches them by path or by text, each together with its density.
 * The size is read from the root element at once, while the drawing waits in the texture's painter
 * until the pixels are first asked for.
 */
#include "engine/render/sprite.h"

#include <SDL_image.h>

#include <map>

#include "engine/core/runtime.h"
#include "engine/render/detail/sdl_surface.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

struct SpriteCache {
  static constexpr bool MadeOnFirstUse = true;
  using Key = std::pair<std::string, float>;
  std::map<Key, Sprite> byPath;
  std::map<Key, Sprite> byText;
};

/// A number among the attributes of the root element; 0 when it is not there.
float RootAttribute(std::string_view svg, std::string_view name) {
  // Without an "<svg" the whole text is cut away, so the attribute reads as 0 and MakeSprite
  // rejects the picture.
  svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
  const std::string root(svg.substr(0, svg.find('>')));
  // The leading space keeps "width" from matching inside "stroke-width".
  const size_t at = root.find(fmt::format(" {}=", name));
  const size_t value = root.find_first_of("\"'", at);
  return value == std::string::npos ? 0 : std::strtof(root.c_str() + value + 1, nullptr);
}

void Rasterize(const std::string& svg, glm::ivec2 size, std::span<uint8_t> pixels) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, size.x, size.y));
  SDL_RWclose(stream);
  if (!surface) return LogError("A picture cannot be drawn: {}", SDL_GetError());

  for (int y = 0; y < std::min(size.y, surface->h); ++y) {
    const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint8_t* to = &pixels[static_cast<size_t>(y) * size.x * 4];
    for (int x = 0; x < std::min(size.x, surface->w); ++x, from += 4, to += 4) {
      // Multiplies by alpha, as the Rgba format expects; 127 rounds to nearest: 200 at alpha 128
      // gives 25727 / 255 = 100.
      for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
      to[3] = from[3];
    }
  }
}

Sprite MakeSprite(const std::string& svg, float density, std::string_view name) {
  const Vec2 size(RootAttribute(svg, "width"), RootAttribute(svg, "height"));
  if (!(size.x > 0 && size.y > 0)) {
    throw std::runtime_error(fmt::format("The picture {} is not an SVG with a width and a height", name));
  }
  const glm::ivec2 pixelSize(glm::ceil(size * density));
  // The lambda holds its own copy of the text, because it runs long after the caller's string may
  // be gone.
  auto texture =
      std::make_shared<Texture>(pixelSize.x, pixelSize.y, Texture::Format::Rgba,
                                [=](std::span<uint8_t> pixels) { Rasterize(svg, pixelSize, pixels); });
  texture->mipmaps = true;
  return {texture, size};
}

}  // namespace

Sprite LoadSprite(const std::string& path, float density) {
  Sprite& sprite = Use<SpriteCache>().byPath[{path, density}];
  // The entry exists before the sprite is made. If making it throws, the entry stays empty and the
  // next call tries again.
  if (!sprite) sprite = MakeSprite(Use<Resources>().Text(path), density, path);
  return sprite;
}

Sprite SpriteFromSvg(const std::string& svg, float density) {
  Sprite& sprite = Use<SpriteCache>().byText[{svg, density}];
  if (!sprite) sprite = MakeSprite(svg, density, svg.substr(0, svg.find('>') + 1));
  return sprite;
}

}  // namespace engine
