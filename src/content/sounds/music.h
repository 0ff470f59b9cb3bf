// The music: a loop of eight bars for each world, and one for the crystal levels.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace dorvane::sounds {

/// In the order of the worlds: meadow, desert, snow, candy, jungle, dusk city.
std::vector<engine::AudioClip> WorldLoops();
engine::AudioClip CrystalLoop();

}  // namespace dorvane::sounds
