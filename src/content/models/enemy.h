// The goblin who stands beside the road, pulling faces, until something knocks him out.
#pragma once

#include "game/prelude.h"

namespace dorvane::content {

/// He goes limp or, with `vanishes`, goes up in smoke.
Object& AddEnemy(Object& parent, Vec3 position, bool vanishes);

}  // namespace dorvane::content
