// The testers' panels of a development build, over the level: the developer panel that a shake opens, the
// admin panel over the tuning values, and the frame-rate overlay.
#pragma once

#include "engine/scene/scenes.h"

namespace dorvane::content {

void AddDeveloperTools(engine::Scene& scene);

}  // namespace dorvane::content
