#pragma once

#include "engine/scene/scenes.h"

namespace dorvane {
class LoopEnable;
}

namespace dorvane::content {

/// What a level scene makes its sounds with: "SoundController" and "ASMRController" (both tagged with their
/// names), "CrystalSounds", and the music's "LoopController" and "LoopHandler".
LoopEnable& AddSoundObjects(engine::Scene& scene);

}  // namespace dorvane::content
