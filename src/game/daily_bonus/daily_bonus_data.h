// The saved record of the daily bonus: the days on which it was shown in the present cycle. It is read once a
// launch. A record that cannot be used is set aside under a key of its own, and an empty one takes its place.
#pragma once

#include <string>
#include <vector>

namespace dorvane {

inline constexpr int DaysInBonusCycle = 5;

struct DaysCompletedInfo {
  /// Day keys, oldest first.
  std::vector<std::string> CompletedDaysData;
  int cycleNumber = 0;
};

namespace DailyBonusDataWrapper {

inline constexpr char DataKeyName[] = "json_daily_bonuses.json";
inline constexpr char DamagedDataKeyName[] = "json_daily_bonuses.json.damaged";

int CompletedDays();
int CycleNumber();
std::vector<std::string> GetData();
/// True when *no* recorded key contains `value`.
bool CheckContainsString(const std::string& value);

/// These three change the record without saving it.
void AddValue(std::string value);
void ClearData();
void IncreaseCycle();

void SaveData();
void LoadData();

}  // namespace DailyBonusDataWrapper
}  // namespace dorvane
