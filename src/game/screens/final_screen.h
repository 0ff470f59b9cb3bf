#pragma once

#include "game/screens/level_win_screen.h"

namespace dorvane {

/// A plainer win screen, with one fixed multiplier and its own four buttons. The game's scenes use
/// FinalScreenCustom instead.
class FinalScreen : public LevelWinScreen {
 public:
  int _rewardMultiplier = 2;
  /// Flying diamonds for each diamond paid.
  float _particleDiamondMultiplier = 1;

 private:
  void OnStart() override;
  void GetReward();
  Routine NextSequence() override;
};

}  // namespace dorvane
