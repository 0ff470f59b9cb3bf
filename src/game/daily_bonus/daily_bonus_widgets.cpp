/*
 * Fills in the calendar's labels and panels and starts the flight of diamonds from a day's tile.
 * The day label works out its number from the saved record, the other widgets show what they are
 * given.
 */
#include "game/daily_bonus/daily_bonus_widgets.h"

#include "game/daily_bonus/daily_bonus_data.h"
#include "game/localization/localization.h"
#include "game/rewards/diamond_flight.h"
#include "game/rewards/diamond_payout.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {

void CompletedDaysSkin::PayDailyDiamonds(int diamondsCount) {
  PayDiamonds(*diamondFlightManager,
              {.amount = diamondsCount, .sprites = 30, .from = startDiamondPos->Position()});
}

void DaysInfoMonoBehaviour::InitialAllChildSprites() {
  // Adds to the list without emptying it, so a second call would list the tiles twice.
  daysSprites.insert(daysSprites.end(), Owner().Children().begin(), Owner().Children().end());
}

void RewardTextMonoBehaviour::UpdateBonusCount(int count) {
  rewardCrystalsCount->SetText(TextExtensions::AddSpaceDelimiter(count));
}

void RewardTextMonoBehaviour::ShowDefaultRewardPanel(bool isDefault) {
  defaultRewardPanel->SetActive(isDefault);
  finalRewardPanel->SetActive(!isDefault);
}

void DailyBonusCountyDaySettings::OnEnable() {
  namespace Record = DailyBonusDataWrapper;
  // Today is not recorded yet, hence the 1. Two recorded days in cycle 1 give 2 + 1 * 5 + 1 = 8.
  const std::string day =
      std::to_string(Record::CompletedDays() + Record::CycleNumber() * DaysInBonusCycle + 1);
  std::string text = TextDay().Text();
  // Chinese has the number between its two characters.
  constexpr size_t ChineseCharacterBytes = 3;
  // Three bytes are one such character in UTF-8, so the number lands right after the first.
  UpdateTextComponent(QuillmarGameL10NFactory::Create().IsChinese ? text.insert(ChineseCharacterBytes, day)
                                                                  : text + " " + day);
}

}  // namespace dorvane
