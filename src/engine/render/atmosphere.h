// The light, fog and sky of the world. The defaults are toy blocks in daylight.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Atmosphere {
  Vec3 towardsSun{0.3f, 0.8f, -0.52f};
  Color sunlight{1.07f, 1.05f, 0.99f, 1};  ///< Multiplies a face that looks at the sun.
  Color shade{0.60f, 0.66f, 0.87f, 1};     ///< Multiplies a face that looks away from it.

  /// Things fade into this colour with distance. The sky runs from the camera's clear colour down to it.
  Color fogColor{0.85f, 0.95f, 1, 1};
  float fogStart = 120;
  float fogEnd = 600;
  float skyHeight = 0.62f;  ///< The share of the screen, from the top, over which the sky turns to fog.
  float hazeHeight =
      0.28f;  ///< The share of the screen, from the bottom, over which the world melts into fog.

  /// Shadows fall within `shadowRadius` of the point this far ahead of the camera.
  float shadowDistance = 60;
  float shadowRadius = 50;
  Color shadow{0.68f, 0.75f, 0.90f, 1};  ///< Multiplies what lies in a shadow.
};

}  // namespace engine
