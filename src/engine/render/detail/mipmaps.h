// The smaller copies of a picture that keep it smooth when drawn small, made here rather than by the driver:
// a software renderer builds a shader for each size it halves, which would hold up the first frame.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct MipmapLevel {
  int width;
  int height;
  std::vector<uint8_t> pixels;
};

/// Levels 1 and on of a picture of `channels` bytes a pixel, down to 1 x 1, each a linear sample of the one
/// before at its pixels' centres, as a driver makes them.
std::vector<MipmapLevel> Mipmaps(int width, int height, int channels, std::span<const uint8_t> pixels);

}  // namespace engine
