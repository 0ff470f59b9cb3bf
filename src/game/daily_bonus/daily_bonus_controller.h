// The daily bonus's pop-up and its claim: diamonds on the first four days of a cycle, the chest box on the
// last. Its object, which carries the animator, stays on; the pop-up is below it.
#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace dorvane {

class ChestBoxScreen;

class DailyBonusController : public Component {
 public:
  static constexpr char ShowDailyBonusTrigger[] = "ShowDailyBonusTrigger";
  static constexpr char HideDailyBonusTrigger[] = "HideDailyBonusTrigger";
  static constexpr int CrystalsRewardPerDay = 10000;

  /// Once today has been recorded.
  void OnStartCalled();
  void ClaimButtonClicked();
  void GiveOutBonus();
  void GiveOutDailyCrystals(int amount);
  void GiveOutDailyChestBox();
  /// Back to the start screen.
  void RestartScene();

  void ShowDailyScreen(bool isShown) { dailyScreen->SetActive(isShown); }
  void DisableObject() { ShowDailyScreen(false); }
  void RemoveInteractable(Button& button) { button.interactable = false; }

  Handle<Object> dailyScreen, currentDayPanel;
  Handle<ChestBoxScreen> dailyChestBoxScreen;
  Handle<Button> claimButton;

 private:
  bool IsChestDay() const;

  /// Counted from 0.
  int _numberCurrentDay = 0;
  int _gemsAmount = 0;
};

}  // namespace dorvane
