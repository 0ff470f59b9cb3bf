/*
 * Gives an SDL surface a single owner that frees it with SDL_FreeSurface.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace engine
