// The scene that is loaded beside every level scene. Its canvas holds only what the level's canvas lacks.
#pragma once

#include "engine/scene/scenes.h"

namespace dorvane::content {

void BuildScreenScene(engine::Scene& scene);

}  // namespace dorvane::content
