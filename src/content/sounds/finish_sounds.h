// The sounds of the finishes.
#pragma once

#include "engine/audio/audio_clip.h"

namespace dorvane::sounds {

using engine::AudioClip;

// Declares the clips of the finishes for the code that plays them. They are defined in
// finish_sounds.cpp, which must include this header: the extern here is what makes its constexpr
// clips visible outside that file.
extern const AudioClip AimStop;
extern const AudioClip Hop;
extern const AudioClip Fling;
extern const AudioClip PrizePassed;
extern const AudioClip ChestBursts;
extern const AudioClip MalletStrike;
extern const AudioClip Splash;
extern const AudioClip LiftOff;
extern const AudioClip ParachuteOpens;
extern const AudioClip Winch;
extern const AudioClip LongFall;
extern const AudioClip GloveSwish;
extern const AudioClip KnockOut;
extern const AudioClip DrumBeat;
extern const AudioClip CabinCrash;
extern const AudioClip BallKick;
extern const AudioClip WheelPull;

}  // namespace dorvane::sounds
