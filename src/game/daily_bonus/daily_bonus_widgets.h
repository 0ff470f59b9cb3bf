// The tiles and labels of the daily bonus's calendar.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

class DiamondFlightManager;

/// One day's tile.
class CompletedDaysSkin : public BaseScreenController {
 public:
  void EnableCompletedPanel() { completedPanel->SetActive(true); }
  void SetDefaultDaysBackground() { Owner().Require<Image>().sprite = defaultDayBackground; }
  void SetCurrentDaysBackground() { Owner().Require<Image>().sprite = currentDayBackground; }
  void SetDayNumber(int day) { dayNumber->SetText(std::to_string(day)); }
  void PayDailyDiamonds(int diamondsCount);

  Handle<Object> completedPanel, startDiamondPos;
  Sprite defaultDayBackground, currentDayBackground;
  Handle<DiamondFlightManager> diamondFlightManager;
  Handle<Label> dayNumber;
};

class DaysInfoMonoBehaviour : public Component {
 public:
  /// Takes its object's children for the tiles.
  void InitialAllChildSprites();
  CompletedDaysSkin& Tile(int index) const { return daysSprites.at(index)->Require<CompletedDaysSkin>(); }

  std::vector<Handle<Object>> daysSprites;
};

/// Today's reward: a number of diamonds, or the last day's chest.
class RewardTextMonoBehaviour : public Component {
 public:
  void UpdateBonusCount(int count);
  void ShowDefaultRewardPanel(bool isDefault);

  Handle<Label> rewardCrystalsCount;
  Handle<Object> defaultRewardPanel, finalRewardPanel;
};

/// When it is enabled, puts the number of the day that is about to be recorded into its first child's text.
class DailyBonusCountyDaySettings : public Component {
 public:
  void UpdateTextComponent(const std::string& text) { TextDay().SetText(text); }

 private:
  void OnEnable() override;
  Label& TextDay() const { return Owner().Child(0).Require<Label>(); }
};

}  // namespace dorvane
