/*
 * Progress is added to today's missions by type and wiped when the container moves on, so a day
 * that comes round again starts its missions from zero.
 */
#include "game/missions/mission_records.h"

#include "game/progress/base_game_wrapper.h"
#include "game/shop/product.h"

namespace dorvane {

void IMission::NewPrizeProduct(const Product& product) {
  productId = product.Id;
  groupId = product.GroupId;
}

void Mission::ClearProgress() {
  IMission::ClearProgress();
  currentValue = 0;
}

void Mission::SetValue(int value) {
  // The saturating add keeps a huge value from wrapping before the clamp. With a target of 5 and 4
  // done, adding 3 gives 5.
  currentValue = std::clamp(SaturatingAdd(currentValue, value), 0, finishValue);
  isComplete = currentValue == finishValue;
}

void MissionsForDay::ClearProgress() {
  IMission::ClearProgress();
  firstShow = false;
  umberAwardsReceived = 0;
  for (Mission& mission : missionsList) mission.ClearProgress();
}

void MissionsForDay::SetValue(int value) {
  isComplete = umberAwardsReceived + 1 >= FinishValue();
  umberAwardsReceived = isComplete ? FinishValue() : umberAwardsReceived + value;
}

void MissionsForDay::SetValueMission(int type, int value) {
  for (Mission& mission : missionsList) {
    if (mission.currencyId == type && !mission.isComplete) mission.SetValue(value);
  }
}

void MissionsForDayContainer::NextMissionsDay() {
  CurrentMissionsForDay().ClearProgress();
  // With 7 days, day 6 is followed by day 0. An empty list throws in `CurrentMissionsForDay`
  // before it could be the divisor here.
  numberMissionsDay = (numberMissionsDay + 1) % static_cast<int>(missionsForDay.size());
}

}  // namespace dorvane
