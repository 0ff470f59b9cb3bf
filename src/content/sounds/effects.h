// The sounds of play that many features share. A feature's own sounds live in a file of their own beside
// this.
#pragma once

#include <array>

#include "engine/audio/audio_clip.h"

namespace dorvane::sounds {

using engine::AudioClip;

extern const AudioClip ButtonClick;
extern const AudioClip Cut;
extern const AudioClip DriveIn;
extern const AudioClip BladeBreak;
extern const std::array<AudioClip, 3> Landings;
extern const AudioClip FinishLanding;
extern const AudioClip LevelWon;
extern const AudioClip LevelLost;
extern const AudioClip BackInGame;
extern const AudioClip Key;
extern const AudioClip CageOpening;
extern const AudioClip HostageCheer;
extern const std::array<AudioClip, 3> DiamondPickUps;
extern const AudioClip DiamondChime;
extern const AudioClip DiamondTick;  ///< One step of a counting number.
extern const AudioClip DiamondsScatter;
extern const AudioClip DiamondFlight;
extern const AudioClip Countdown;  ///< Five seconds of a ticking clock.

}  // namespace dorvane::sounds
