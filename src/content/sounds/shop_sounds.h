// The sounds of the shops.
#pragma once

#include "engine/audio/audio_clip.h"

namespace dorvane::sounds {

extern const engine::AudioClip ShelfTurned;
extern const engine::AudioClip ProductUnlocked;  ///< A rattle, and a chime as the cell opens.
extern const engine::AudioClip PutOn;
extern const engine::AudioClip ExclusivePutOn;
extern const engine::AudioClip BladeWon;
extern const engine::AudioClip CaseOpens;

}  // namespace dorvane::sounds
