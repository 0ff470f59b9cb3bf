/*
 * Shows today's reward and pays it when the claim button is pressed. OnStartCalled works out the
 * day and the amount, which the claim then uses, so it has to run first. Diamonds lead back to the
 * start screen after a pause, while the chest day hands over to the chest box screen.
 */
#include "game/daily_bonus/daily_bonus_controller.h"

#include "engine/animation/animator.h"
#include "game/chests/chest_box_screen.h"
#include "game/daily_bonus/daily_bonus_data.h"
#include "game/daily_bonus/daily_bonus_widgets.h"
#include "game/screens/screen_tools.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr float PayoutTime = 2;

}  // namespace

bool DailyBonusController::IsChestDay() const { return _numberCurrentDay == DaysInBonusCycle - 1; }

void DailyBonusController::OnStartCalled() {
  Owner().Require<Animator>().SetTrigger(ShowDailyBonusTrigger);
  // Today is already in the record, so the first day of a cycle has one entry and becomes 0. The
  // chest day is then 4.
  _numberCurrentDay = DailyBonusDataWrapper::CompletedDays() - 1;

  auto& reward = *dailyScreen->GetInChildren<RewardTextMonoBehaviour>();
  reward.ShowDefaultRewardPanel(!IsChestDay());
  if (IsChestDay()) {
    currentDayPanel->SetActive(false);
  } else {
    // The third day has number 2 and pays 3 * 10000 = 30000.
    _gemsAmount = (_numberCurrentDay + 1) * CrystalsRewardPerDay;
    reward.UpdateBonusCount(_gemsAmount);
  }
  claimButton->clicked.Subscribe(*this, &DailyBonusController::ClaimButtonClicked);
}

void DailyBonusController::ClaimButtonClicked() {
  PlayClick();
  GiveOutBonus();
  RemoveInteractable(*claimButton);
}

void DailyBonusController::GiveOutBonus() {
  IsChestDay() ? GiveOutDailyChestBox() : GiveOutDailyCrystals(_gemsAmount);
}

void DailyBonusController::GiveOutDailyCrystals(int amount) {
  dailyScreen->GetInChildren<DaysInfoMonoBehaviour>()->Tile(_numberCurrentDay).PayDailyDiamonds(amount);
  Analytics().DailyBonusRewardReceived(amount, "0");
  // The start screen waits two seconds, counted from the start of the payout.
  After(Seconds(PayoutTime), [this] { RestartScene(); });
}

void DailyBonusController::GiveOutDailyChestBox() {
  DisableObject();
  dailyChestBoxScreen->OpenFromDailyBonuses();
}

void DailyBonusController::RestartScene() {
  Owner().Require<Animator>().SetTrigger(HideDailyBonusTrigger);
  ToolsFinder::Find().GetScreensManager().ShowStartScreen();
}

}  // namespace dorvane
