// Clip events that many things use.
#pragma once

#include "engine/audio/audio_clip.h"
#include "game/prelude.h"

namespace dorvane::content::cue {

using Cue = std::function<void(Object&)>;

/// Plays the sound as loudly as the object is near the hero; far from him, not at all.
Cue Sound(AudioClip clip);
/// Starts, or stops, the object's particles.
void Burst(Object& object);
void Quench(Object& object);

}  // namespace dorvane::content::cue
