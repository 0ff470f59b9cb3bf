/*
 * Combines the saved level, the day's showing flags and its unclaimed prizes to decide whether the
 * missions screen opens and how its button looks.
 */
#include "game/missions/mission_screen_display.h"

#include "engine/ui/button.h"
#include "game/progress/base_game_wrapper.h"

namespace dorvane {

bool MissionScreenDisplayPresenterImpl::IsShowScreen() {
  // The order matters, because `CheckFirstShow` changes the record: it runs only when the level is
  // high enough and no prize waits. The save below then stores that change.
  const bool shows = SavedLevel(0) >= _view->LevelNumberDisplayScreen() && (PrizeWaits() || CheckFirstShow());
  _view->MissionsContainer().SaveMissionData();
  return shows;
}

bool MissionScreenDisplayPresenterImpl::PrizeWaits() const {
  return std::ranges::any_of(_view->MissionForDay().MissionsList(), [](const Mission& mission) {
    return mission.IsComplete() && !mission.IsTaken();
  });
}

bool MissionScreenDisplayPresenterImpl::CheckFirstShow() {
  IMissionsForDay& day = _view->MissionForDay();
  if (day.FirstShowing()) return false;
  day.SetFirstCheckShow(false);
  return true;
}

void MissionScreenDisplayMono::NextLevelShowing() {
  // `CheckFirstShow` clears this flag, so the day counts as seen only if the flag was set again
  // since.
  if (MissionForDay().FirstCheckShow()) MissionForDay().SetFirstShowing(true);
}

void DailyMissionButton::OnCreate() {
  _currentLevel = SavedLevel(0);
  Owner().Require<Button>().clicked.Subscribe(*this, [this] { _firstPress = true; });
}

void DailyMissionButton::OnEnable() {
  _notification->SetActive(_currentLevel == _levelWhichWhowButton && !_firstPress);
  if (_currentLevel < _levelWhichWhowButton) Owner().SetActive(false);
}

}  // namespace dorvane
