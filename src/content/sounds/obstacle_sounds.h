// The sounds of the obstacles.
#pragma once

#include "engine/audio/audio_clip.h"

namespace dorvane {
class InteractiveObstacleSound;
}

namespace dorvane::sounds {

extern const engine::AudioClip PressThud, HammerSwish, ScrewFalling, PlatformBump, Crumbling, RotorWhirr;

void SetObstacleClips(InteractiveObstacleSound& player);

}  // namespace dorvane::sounds
