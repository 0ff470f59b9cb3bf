// The first scene: the long-lived services, and the title and bar that show while they come up.
#pragma once

#include "engine/scene/scenes.h"

namespace dorvane::content {

void BuildLoadingScene(engine::Scene& scene);

}  // namespace dorvane::content
