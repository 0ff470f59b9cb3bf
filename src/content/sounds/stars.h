#pragma once

#include <array>

#include "engine/audio/audio_clip.h"

namespace dorvane::sounds {

/// A star lights on the progress bar.
extern const engine::AudioClip StarReached;
/// The three stars of the win screen, each higher than the last.
extern const std::array<engine::AudioClip, 3> ResultStars;

}  // namespace dorvane::sounds
