#pragma once

#include "engine/scene/scenes.h"
#include "game/prelude.h"

namespace dorvane::content {

inline constexpr int FirstMissionsLevel = 4;

/// The missions' store, with the table assets/missions.tsv, their timer and the rule that opens their screen.
void AddDailyMissions(Scene& scene);

}  // namespace dorvane::content
