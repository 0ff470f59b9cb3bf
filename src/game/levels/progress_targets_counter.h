// Groups the levels into sprints, and keeps the saved sprint in step with the level. Past the end of the
// lists, the last sprint repeats for ever.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace dorvane {

class IBaseGameWrapper;

/// Needs the save-data facade on its own object.
class ProgressTargetsCounter : public Component {
 public:
  /// Counts from 0.
  int CurrentLevelInSprint() const;
  int LevelsInSprint() const { return _sprintLong.at(Sprint()); }
  /// True just after the level has been advanced past the sprint's last.
  bool IsItLastLevelInSprint() const { return CurrentLevelInSprint() == LevelsInSprint(); }
  bool ShowBar() const { return Sprint() < _showBar.size() && _showBar[Sprint()]; }
  /// Empty where the list has none.
  Sprite FirstImage() const { return PictureIn(_firstImages); }
  Sprite TargetImage() const { return PictureIn(_targetImages); }

  void NextSprint();
  void UpdateSprints();
  void InvokeCurrentEvents();

  // One entry for each sprint.
  std::vector<bool> _showBar;
  std::vector<int> _sprintLong;
  std::vector<Sprite> _firstImages, _targetImages;
  /// Raised at every creation within the sprint, and only at the first.
  std::vector<Event<>> _sprintsTargetEvents, _sprintsStartEvents;

 private:
  void OnCreate() override;
  /// The current sprint's place in the lists.
  size_t Sprint() const { return std::min(static_cast<size_t>(_sprintCount), _sprintLong.size() - 1); }
  Sprite PictureIn(const std::vector<Sprite>& pictures) const;
  void Save() const;

  Handle<IBaseGameWrapper> _wrapper;
  /// The sprints that have been completed.
  int _sprintCount = 0;
};

}  // namespace dorvane
