// The scene in which every level is played. The map builder lays the level itself into it.
#pragma once

#include "engine/scene/scenes.h"

namespace dorvane::content {

void BuildLevelScene(engine::Scene& scene);

}  // namespace dorvane::content
