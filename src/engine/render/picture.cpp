/*
 * Writes the pixels as a PNG through an SDL surface.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/render/detail/sdl_surface.h"

namespace engine {

void Picture::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels without copying them, and rows follow each other without
  // padding, four bytes a pixel.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PackedColor*>(pixels.data()), width,
                                                        height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace engine
