/*
 * Works out the place within a sprint from the current level and the count of completed sprints,
 * and corrects that count when the two disagree. On creation the count is brought up to date
 * before the events are raised, so that they belong to the right sprint.
 */
#include "game/levels/progress_targets_counter.h"

#include "game/progress/base_game_wrapper.h"

namespace dorvane {
namespace {

constexpr char SprintField[] = "Sprint";
constexpr char SprintCountField[] = "SprintCount";
constexpr char SprintStartedField[] = "SprintStarted";

void RaiseIfListed(const std::vector<Event<>>& events, size_t index) {
  if (index < events.size()) events[index].Raise();
}

}  // namespace

void ProgressTargetsCounter::OnCreate() {
  _wrapper = Owner().Require<IBaseGameWrapper>();
  UpdateSprints();
  InvokeCurrentEvents();
}

int ProgressTargetsCounter::CurrentLevelInSprint() const {
  int64_t position = _wrapper->GetCurrentLevel() - 1;
  for (size_t sprint = 0; sprint < Sprint(); ++sprint) {
    if (_sprintLong[sprint] == 0) return 0;
    position -= _sprintLong[sprint];
  }
  // Takes off the repeats of the last sprint. With lengths {3, 5}, 3 sprints done and level 16: 15
  // - 3 - 2 * 5 = 2. A result of -1 means that the count is ahead of the level.
  position -= (_sprintCount - static_cast<int64_t>(Sprint())) * _sprintLong.back();
  return static_cast<int>(std::max<int64_t>(position, -1));
}

void ProgressTargetsCounter::UpdateSprints() {
  const int saved = _wrapper->GetInt(SprintCountField, 0);
  // Sprint() casts the count to an unsigned type, so it must not be negative.
  _sprintCount = std::max(saved, 0);
  // A saved count that is ahead of the level is of no use; it is counted again.
  if (CurrentLevelInSprint() < 0) _sprintCount = 0;
  while (Sprint() + 1 < _sprintLong.size() && CurrentLevelInSprint() >= LevelsInSprint()) ++_sprintCount;
  // The loop stops at the last listed sprint; its repeats are added here at once. With {3, 5} at
  // level 20, the loop leaves 1 and place 16, and 16 / 5 adds 3.
  if (LevelsInSprint() > 0) _sprintCount += CurrentLevelInSprint() / LevelsInSprint();
  if (_sprintCount != saved) Save();
}

void ProgressTargetsCounter::NextSprint() {
  ++_sprintCount;
  Save();
  UpdateSprints();
}

void ProgressTargetsCounter::Save() const {
  _wrapper->SetInt(SprintCountField, _sprintCount);
  _wrapper->SetInt(SprintField, _sprintCount);
}

void ProgressTargetsCounter::InvokeCurrentEvents() {
  RaiseIfListed(_sprintsTargetEvents, Sprint());
  // Repeats of the last sprint share its key, so its start event is not raised again.
  const std::string startedKey = SprintStartedField + std::to_string(Sprint());
  if (_wrapper->GetInt(startedKey, 0) != 0) return;
  _wrapper->SetInt(startedKey, 1);
  RaiseIfListed(_sprintsStartEvents, Sprint());
}

Sprite ProgressTargetsCounter::PictureIn(const std::vector<Sprite>& pictures) const {
  return Sprint() < pictures.size() ? pictures[Sprint()] : Sprite{};
}

}  // namespace dorvane
