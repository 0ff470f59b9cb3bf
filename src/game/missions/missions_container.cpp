/*
 * When the store is created, it takes its records from the save file, or keeps the authored ones
 * and dates them from now, and writes the result back. From then on the records in memory lead,
 * and reports of progress and pause changes write them out.
 */
#include "game/missions/missions_container.h"

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "game/missions/missions_parser.h"
#include "game/missions/missions_timer.h"

namespace dorvane {

MissionsContainerPresenterImpl::MissionsContainerPresenterImpl(IMissionsContainer& view,
                                                               TimerDailyMissions& timer)
    : _view(view), _timer(timer) {}

IMissionsForDayContainer& MissionsContainerPresenterImpl::GetMissionsData() {
  if (!TryLoad()) {
    _view->Today().SetDate(_timer->GetLongStartTime());
    // From now on the file just below may be loaded; without this mark the next scene would start
    // afresh again.
    Use<Preferences>().SetInt(UpdateKey, 1);
  }
  SaveMissionsData();
  return _view->Container();
}

bool MissionsContainerPresenterImpl::TryLoad() {
  if (!Serializer().ExistsSerializationFile() || Use<Preferences>().GetInt(UpdateKey) != 1) return false;
  try {
    // If reading throws, nothing has been assigned yet, so the authored records are still whole
    // for the fresh start.
    _view->Container() = Serializer().GetDeserializingClass<MissionsForDayContainer>();
    return true;
  } catch (const std::runtime_error& error) {
    LogWarning("The daily missions start afresh: {}", error.what());
    return false;
  }
}

void MissionsContainerPresenterImpl::CheckNewDay() {
  if (_timer->CheckNewDay(_view->Today().DateStart())) _view->NextDay();
}

void MissionsContainerMono::OnCreate() {
  MissionsForDayContainerInstance = this;
  _timer = Owner().Require<TimerDailyMissions>();
  _presenter = std::make_unique<MissionsContainerPresenterImpl>(*this, *_timer);
  // Needs the presenter and the timer from the lines above, as a fresh start asks the timer for
  // its date.
  _presenter->GetMissionsData();
  _timer->NewDay.Subscribe(*this, &MissionsContainerMono::NextDay);
  Use<Device>().pauseChanged.Subscribe(*this, [this](bool) { SaveMissionData(); });
}

void MissionsContainerMono::NextDay() {
  missionsForDayContainer.NextMissionsDay();
  // Must follow the move, so that `Today` is the new day and not the one just cleared.
  Today().SetDate(_timer->GetLongStartTime());
}

void MissionsContainerMono::SetValue(int id, int value) {
  _presenter->SetValue(id, value);
  SaveMissionData();
}

void MissionsContainerMono::ParseMission() { DailyMissionsParser(missionsForDayContainer, table); }

}  // namespace dorvane
