/*
 * Decides whether today earns a bonus and, if so, records the day, dresses the calendar and starts
 * the pop-up. OnStartCalled first lets the days of waiting pass, then compares today's key with
 * the record. Recording comes before the tiles and the controller's start, because both take today
 * to be the last recorded day.
 */
#include "game/daily_bonus/daily_bonus_screen.h"

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "game/daily_bonus/daily_bonus_controller.h"
#include "game/daily_bonus/daily_bonus_data.h"
#include "game/daily_bonus/daily_bonus_widgets.h"
#include "game/screens/screen_tools.h"

namespace dorvane {

namespace Record = DailyBonusDataWrapper;

std::string DailyBonusScreen::GetNowData() const {
  const LocalTime now = Use<Device>().LocalNow();
  if (!checkTimeEveryDay) return std::to_string(TimeOfDay(now).minutes().count());
  const auto date = DateOf(now);
  // Fixed widths keep one day's key from turning up inside another's, which matters because the
  // record is searched for part of a string.
  return fmt::format("{:02}/{:02}/{:04}", unsigned{date.month()}, unsigned{date.day()}, int{date.year()});
}

bool DailyBonusScreen::CheckContainsString() const { return Record::CheckContainsString(GetNowData()); }

bool DailyBonusScreen::CheckDaysExpectation() {
  Preferences& preferences = Use<Preferences>();
  const std::string today = GetNowData();
  // A day that was already counted as waiting stays one, however often this is asked.
  if (today == preferences.GetString(LastLaunchDataPrefs)) return false;
  const int waited = std::max(preferences.GetInt(DaysForWaitingPrefs), 0);
  // Nothing is stored here, so the answer stays true when asked again today. If daysForWaiting is
  // 2, the first two days of play are counted and the third gets through.
  if (waited >= daysForWaiting) return true;
  preferences.SetString(LastLaunchDataPrefs, today);
  preferences.SetInt(DaysForWaitingPrefs, waited + 1);
  return false;
}

void DailyBonusScreen::OnStartCalled() {
  if (!CheckDaysExpectation()) return;
  InitialToDayData();
  UpdateCurrentDaysList();
}

void DailyBonusScreen::InitialToDayData() {
  auto& controller = *FindComponent<DailyBonusController>();
  const bool isNewDay = CheckContainsString();
  // Before the day is recorded: the pop-up's label counts today in by itself.
  controller.ShowDailyScreen(isNewDay);
  if (!isNewDay) return;
  RecordToday();
  DressTiles();
  Analytics().DailyBonusShown(Record::CompletedDays());
  controller.OnStartCalled();
}

// With five tiles, a fifth day joins four recorded ones. When five are recorded, the list is
// emptied, the cycle goes up and today becomes its first entry.
void DailyBonusScreen::RecordToday() {
  if (Record::CompletedDays() < std::ssize(days->daysSprites)) {
    Use<Preferences>().SetString("LastGiftDay", GetNowData());
  } else {
    Record::ClearData();
    Record::IncreaseCycle();
  }
  Record::AddValue(GetNowData());
  Record::SaveData();
}

void DailyBonusScreen::DressTiles() {
  const int count = static_cast<int>(days->daysSprites.size());
  const int today = Record::CompletedDays() - 1;
  for (int index = 0; index < count; ++index) {
    CompletedDaysSkin& tile = days->Tile(index);
    if (index < today) tile.EnableCompletedPanel();
    if (index == today) tile.SetCurrentDaysBackground();
    // Numbers run on across cycles: in cycle 1 with five tiles, index 2 shows 1 * 5 + 2 + 1 = 8.
    tile.SetDayNumber(Record::CycleNumber() * count + index + 1);
  }
}

void DailyBonusScreen::ClearData() {
  Record::ClearData();
  Use<Preferences>().Remove(Record::DataKeyName);
  UpdateCurrentDaysList();
}

void DailyBonusScreen::UpdateCurrentDaysList() { completedDaysViewList = Record::GetData(); }

void DailyBonusScreen::ChangeBackgroundRayCast(bool catchesPointer) {
  backgroundPanel->Require<Image>().catchesPointer = catchesPointer;
}

}  // namespace dorvane
