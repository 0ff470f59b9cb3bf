#pragma once

#include "engine/scene/scenes.h"

namespace dorvane::content {

/// Builds "SprintsProgress", which groups the levels for the start screen's bar.
void BuildSprints(engine::Scene& scene);

}  // namespace dorvane::content
