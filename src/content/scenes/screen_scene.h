// The UI scene, loaded beside every level scene and again with each of them. Its canvas lies over the
// level's screens and holds the older No-Ads pop-up, which the level's canvas does not.
#pragma once

#include "engine/scene/scenes.h"

namespace dorvane::content {

void BuildScreenScene(engine::Scene& scene);

}  // namespace dorvane::content
