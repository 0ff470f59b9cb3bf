/*
 * Builds the levels one from another: Mipmaps halves the caller's picture, then halves each result
 * until both sides are 1. Halve asks Taps, once per axis, which two source pixels to mix and in
 * what proportion, then blends across and down with Lerp in whole numbers. A side already at 1
 * stays there while the other shrinks, so 8 x 1 gives 4 x 1, 2 x 1 and 1 x 1.
 */
#include "engine/render/detail/mipmaps.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Where a pixel of the smaller level samples the larger: its two neighbours and the weight of the second.
struct Tap {
  int first;
  int second;
  int weight;  ///< In 256ths.
};

/// In eight bits, as the driver does it.
int Lerp(int from, int to, int weight) { return from + (((to - from) * weight + 128) >> 8); }

std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(static_cast<size_t>(to));
  const float scale = static_cast<float>(from) / static_cast<float>(to);
  for (int i = 0; i < to; ++i) {
    // The halves go from pixel index to pixel centre and back. From 5 pixels to 2 the scale is
    // 2.5, so pixel 1 lands at 3.25 and takes pixels 3 and 4 with weight 64.
    const float at = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
    const float below = std::floor(at);
    const int first = static_cast<int>(below);
    // When a side of 1 stays 1, `first + 1` would be past the end; clamping makes both taps pixel
    // 0.
    taps[i] = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1),
               static_cast<int>(std::lround((at - below) * 256))};
  }
  return taps;
}

MipmapLevel Halve(int width, int height, std::span<const uint8_t> pixels, int channels) {
  MipmapLevel to{std::max(width / 2, 1), std::max(height / 2, 1), {}};
  to.pixels.resize(static_cast<size_t>(to.width) * to.height * channels);
  const std::vector<Tap> across = Taps(width, to.width), down = Taps(height, to.height);
  auto at = [&](int x, int y, int channel) {
    return pixels[(static_cast<size_t>(y) * width + x) * channels + channel];
  };
  uint8_t* next = to.pixels.data();
  for (const Tap& row : down) {
    for (const Tap& column : across) {
      for (int channel = 0; channel < channels; ++channel) {
        const int upper =
            Lerp(at(column.first, row.first, channel), at(column.second, row.first, channel), column.weight);
        const int lower = Lerp(at(column.first, row.second, channel), at(column.second, row.second, channel),
                               column.weight);
        *next++ = static_cast<uint8_t>(Lerp(upper, lower, row.weight));
      }
    }
  }
  return to;
}

}  // namespace

std::vector<MipmapLevel> Mipmaps(int width, int height, int channels, std::span<const uint8_t> pixels) {
  std::vector<MipmapLevel> levels;
  if (width <= 1 && height <= 1) return levels;
  levels.push_back(Halve(width, height, pixels, channels));
  while (levels.back().width > 1 || levels.back().height > 1) {
    const MipmapLevel& last = levels.back();
    // Halve has finished reading `last` before push_back can move the levels in memory.
    levels.push_back(Halve(last.width, last.height, last.pixels, channels));
  }
  return levels;
}

}  // namespace engine
