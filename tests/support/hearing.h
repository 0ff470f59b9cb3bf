// Measures of sound, for tests that listen.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

// The largest distance from zero on either side, so -0.8 outweighs 0.5. No samples give 0.
inline float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Root mean square: 0.6 and 0.8 give about 0.71. The span must not be empty.
inline float Loudness(std::span<const float> samples) {
  double energy = 0;
  for (float sample : samples) energy += sample * sample;
  return static_cast<float>(std::sqrt(energy / samples.size()));
}

}  // namespace engine
