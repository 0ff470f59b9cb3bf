/*
 * Holds the daily bonus record in memory and moves it to and from a JSON text in the preferences.
 * The first access through Info reads it, and later calls share that one copy. Changes reach the
 * preferences only through SaveData.
 */
#include "game/daily_bonus/daily_bonus_data.h"

#include "engine/storage/preferences.h"
#include "game/prelude.h"

namespace dorvane::DailyBonusDataWrapper {
namespace {

/// More than a lifetime holds, and small enough for the days' numbers to fit an int.
constexpr int MostCycles = 1'000'000;

// Throws JsonError for a record that breaks the limits as well as for one that cannot be parsed,
// so Read handles both alike.
DaysCompletedInfo Parse(const std::string& text) {
  const Json record = Json::Parse(text);
  DaysCompletedInfo info{.cycleNumber = record.At("cycleNumber").AsInt()};
  for (const Json& day : record.At("CompletedDaysData").AsArray())
    info.CompletedDaysData.push_back(day.AsString());
  // Five days, a full cycle, still pass; a sixth is refused.
  if (std::ssize(info.CompletedDaysData) > DaysInBonusCycle) throw JsonError("it holds too many days");
  if (info.cycleNumber < 0 || info.cycleNumber > MostCycles) throw JsonError("its cycle is out of range");
  return info;
}

DaysCompletedInfo Read() {
  Preferences& preferences = Use<Preferences>();
  // A missing record is normal, as on a first launch, and gives no warning.
  if (!preferences.Has(DataKeyName)) return {};
  try {
    return Parse(preferences.GetString(DataKeyName));
  } catch (const JsonError& error) {
    LogWarning("The daily bonus starts afresh, because its record is damaged: {}", error.what());
    // The stored value is copied as it is before its key is removed, so the damaged record is
    // still there to look at.
    preferences.Set(DamagedDataKeyName, preferences.All().At(DataKeyName));
    preferences.Remove(DataKeyName);
    return {};
  }
}

/// The launch's module.
struct LoadedRecord {
  static constexpr bool MadeOnFirstUse = true;
  DaysCompletedInfo info = Read();
};

DaysCompletedInfo& Info() { return Use<LoadedRecord>().info; }

}  // namespace

int CompletedDays() { return static_cast<int>(Info().CompletedDaysData.size()); }
int CycleNumber() { return Info().cycleNumber; }
std::vector<std::string> GetData() { return Info().CompletedDaysData; }

bool CheckContainsString(const std::string& value) {
  return std::ranges::none_of(Info().CompletedDaysData,
                              [&](const std::string& day) { return day.find(value) != std::string::npos; });
}

void AddValue(std::string value) { Info().CompletedDaysData.push_back(std::move(value)); }
void ClearData() { Info().CompletedDaysData.clear(); }
void IncreaseCycle() { ++Info().cycleNumber; }

void SaveData() {
  const DaysCompletedInfo& info = Info();
  Json record;
  record["CompletedDaysData"] = Json::Array(info.CompletedDaysData.begin(), info.CompletedDaysData.end());
  record["cycleNumber"] = info.cycleNumber;
  Use<Preferences>().SetString(DataKeyName, record.Dump());
}

// Replaces the copy in memory, so changes that were not saved are lost.
void LoadData() { Info() = Read(); }

}  // namespace dorvane::DailyBonusDataWrapper
