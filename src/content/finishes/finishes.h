// The segments that end a level, and which level gets which.
#pragma once

#include "game/levels/map_builder.h"

namespace dorvane::content {

// Hands a MapBuilder the level endings, each paired with a segment name, and sets which ones
// rotate, which count as advanced and which fill the fixed slots. The Build functions below are
// those segments' contents, each furnishing the finish object it receives.
void SetFinishes(MapBuilder& builder);

void BuildPlainFinish(Object& finish);
void BuildGrowingFinish(Object& finish);
void BuildScalingFinish(Object& finish);
void BuildCrystalFinish(Object& finish);

void BuildSledgehammerFinish(Object& finish);
void BuildMovingPlatformsFinish(Object& finish);
void BuildFinalHeightFinish(Object& finish);
void BuildRocketFinish(Object& finish);
void BuildThrowingFinish(Object& finish);
void BuildAbyssFinish(Object& finish);
void BuildBoxingGloveFinish(Object& finish);
void BuildDrumFinish(Object& finish);
void BuildFerrisWheelFinish(Object& finish);
void BuildBallFinish(Object& finish);
void BuildWheelFinish(Object& finish);

}  // namespace dorvane::content
