// Builds the level's number out of cubes, for the first swing to cut.
#pragma once

#include "game/levels/level_composition.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

class StartLevelDigits : public BaseScreenController {
 public:
  /// The digits from 0 to 9.
  std::vector<SegmentTemplate> _block_1;
  /// Where the next digit goes.
  Vec3 _endPos{0};
  Handle<Object> _parent;

 private:
  void OnStart() override;
};

}  // namespace dorvane
