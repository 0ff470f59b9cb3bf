// The segments that end a level, and which level gets which.
#pragma once

#include "game/levels/map_builder.h"

namespace dorvane::content {

void SetFinishes(MapBuilder& builder);

void BuildPlainFinish(Object& finish);
void BuildGrowingFinish(Object& finish);
void BuildScalingFinish(Object& finish);
void BuildCrystalFinish(Object& finish);

}  // namespace dorvane::content
