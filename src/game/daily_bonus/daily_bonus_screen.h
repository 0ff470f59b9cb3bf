// When the daily bonus is due, and the setting up of its calendar. A day counts from the moment the bonus is
// shown, claimed or not, and missed days do not break a cycle.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace dorvane {

class DaysInfoMonoBehaviour;

class DailyBonusScreen : public Component {
 public:
  static constexpr char ObjectName[] = "DailyBonusScreen";
  static constexpr char LastLaunchDataPrefs[] = "LastLaunchData";
  static constexpr char DaysForWaitingPrefs[] = "DaysForWaiting";

  /// Whether a bonus is due. Asking counts today among the days of waiting.
  bool GetDailyBonusStatus() { return CheckContainsString() && CheckDaysExpectation(); }
  /// Opens the calendar, if a bonus is due.
  void OnStartCalled();

  /// True while today is *not* recorded.
  bool CheckContainsString() const;
  void ClearData();
  void LoadData() { UpdateCurrentDaysList(); }
  void UpdateCurrentDaysList();
  void ChangeBackgroundRayCast(bool catchesPointer);

  std::vector<std::string> completedDaysViewList;
  /// When false, every minute is a new day.
  bool checkTimeEveryDay = true;
  /// The days of play that come before the first bonus.
  int daysForWaiting = 0;
  Handle<Object> backgroundPanel;
  Handle<DaysInfoMonoBehaviour> days;

 private:
  std::string GetNowData() const;
  bool CheckDaysExpectation();
  void InitialToDayData();
  void RecordToday();
  void DressTiles();
};

}  // namespace dorvane
