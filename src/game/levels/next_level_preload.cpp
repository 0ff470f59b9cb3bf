/*
 * Draws a random composition index of the same kind as the level it is for, crystal rush or
 * ordinary, and remembers both. A draw replaces the previous one, so NextLevel must be read before
 * the next draw.
 */
#include "game/levels/next_level_preload.h"

#include "game/levels/level_composition_loader.h"
#include "game/progress/base_game_wrapper.h"

namespace dorvane {
namespace {

constexpr int PoolSize = 119;
/// Only the first four crystal rushes come again.
constexpr int CrystalPoolSize = 28;

}  // namespace

void NextLevelPreLoadMonoBehaviour::GenerateNextLevelIndex(int delta, bool preload) {
  GenerateRandomLevelNumber(delta);
  if (preload) LevelLoaderFactory::Find().PreLoad(_nextPreloadedLevelIndex, {});
}

void NextLevelPreLoadMonoBehaviour::GenerateRandomLevelNumber(int delta) {
  const auto isCrystal = [](std::int64_t level) { return level % OrderOfCrystalLevels == 0; };
  _drawnFor = SaturatingAdd(Owner().Require<BaseGameWrapper>().GetCurrentLevel(), delta);
  const bool crystal = isCrystal(_drawnFor);
  // For level 56 the pool is indexes 6, 13, 20 and 27. With fewer than seven compositions loaded
  // into the list, a crystal level would have nothing to pick from.
  const int count = std::min(crystal ? CrystalPoolSize : PoolSize, LevelLoaderFactory::Find().Count());
  std::vector<int> pool;
  for (int index = 0; index < count; ++index) {
    if (isCrystal(index + 1) == crystal) pool.push_back(index);
  }
  _nextPreloadedLevelIndex = Use<Random>().Pick(pool);
}

NextLevelPreload& NextLevelPreloadFactory::Find() {
  return RequireObject("LevelCompositionLoader").Require<NextLevelPreLoadMonoBehaviour>();
}

}  // namespace dorvane
