// How many cubes the level has, and how many of them have been cut.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class LevelProgressSliderInfo;

class CuttingLevelProgress : public Component {
 public:
  void AddTotalCubes() { ++_totalCubes; }
  /// Moves the progress bar. Cuts are not counted before it has been shown.
  void AddCurrentCubes();
  int TotalCubes() const { return _totalCubes; }
  int CurrentCubes() const { return _currentCubes; }

 private:
  Handle<LevelProgressSliderInfo> levelProgressSliderInfo;
  int _totalCubes = 0;
  int _currentCubes = 0;
};

}  // namespace dorvane
