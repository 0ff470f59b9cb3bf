// The sounds of chests.
#pragma once

#include "engine/audio/audio_clip.h"

namespace dorvane::sounds {

extern const engine::AudioClip LockTurns;
extern const engine::AudioClip LidOpens;
extern const engine::AudioClip TreasureShines;
extern const engine::AudioClip ChestLands;
extern const engine::AudioClip ChestPopsUp;
extern const engine::AudioClip ChestRoomOpens;

}  // namespace dorvane::sounds
