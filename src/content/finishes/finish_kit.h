// What the finishes share: the run-up with its line, and reward blocks.
#pragma once

#include "game/finishes/simple_finish.h"
#include "game/levels/level_composition.h"

namespace dorvane::content {

/// The stretch of road at the start of a finish, up to its line.
inline constexpr float RunUp = 26;

/// Makes the object a finish `length` long with a chequered line `RunUp` along. Its road ends there unless a
/// longer one is asked for.
MapSegment& BeginFinish(Object& finish, float length, float road = RunUp);

struct RewardBlock {
  int reward;
  Color color;
  bool multiplies = false;
};

/// The block is the returned component's parent, a unit cube from its origin along x and up that is scaled to
/// `size`; it may be scaled again in play. `foot` is where its origin goes.
SimpleFinish& AddRewardBlock(Object& finish, const RewardBlock& block, Vec3 foot, Vec2 size);

}  // namespace dorvane::content
