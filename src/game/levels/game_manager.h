// The flow of one level: what opens as it starts, and how it ends in a fail or, once only, in a win.
#pragma once

#include "game/screens/base_screen_controller.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class DailyBonusScreen;
class LoopEnable;
class ShowVipSubPopUp;

class GameManager : public BaseScreenController, public Initialization {
 public:
  static constexpr float FinishSoundDuration = 0.5f;

  void Initialize() override;
  /// The first touch.
  void GameState();
  void FailState();
  void FinalState(int reward) { StartRoutine(FinalStateSync(reward)); }
  Routine FinalStateSync(int reward);

  bool IsWon() const { return _finished; }

 private:
  /// Shows the start screen, and whatever is due over it.
  void OpenPopUps();
  /// A subscriber's diamonds come first, and the bonus once they are claimed.
  Routine BonusAfterVipReward(Handle<ShowVipSubPopUp> showVipSub, Handle<DailyBonusScreen> dailyBonus);
  void OfferVipLevel();
  Routine ShowResult(int reward);

  Handle<LoopEnable> _loopEnable;
  Handle<QuillmarScreensManager> _screensManager;
  bool _finished = false;
};

}  // namespace dorvane
