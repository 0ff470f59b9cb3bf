// A finished frame read back from the renderer.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/vertex.h"

namespace engine {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<PackedColor> pixels;  ///< Row by row from the top left.

  Color At(int x, int y) const { return Unpack(pixels.at(static_cast<size_t>(y) * width + x)); }
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
