// The two widgets with which a throw is aimed: the swinging arrow and the sliding handle. They wait unseen
// until a finish asks for them.
#pragma once

#include "engine/scene/scenes.h"
#include "game/finishes/finish_start.h"

namespace dorvane::content {

void AddAimWidgets(Scene& scene);
FinalAimTask& SlidingHandle();

}  // namespace dorvane::content
