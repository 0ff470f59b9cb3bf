// Rows of reward blocks that draw new sizes every second and ease towards them.
#pragma once

#include "game/prelude.h"

namespace dorvane {

/// The blocks rise and sink.
class GrowingFinish : public Component {
 public:
  std::vector<Handle<Object>> _blocks;
  float _minBlockLong = 0, _maxBlockLong = 0;

 private:
  void OnStart() override { StartRoutine(SetSizes()); }
  void OnPhysicsStep() override;
  Routine SetSizes();

  std::vector<float> _blockSizes;
};

/// The blocks share a fixed length between them.
class ScalingFinish : public Component {
 public:
  std::vector<Handle<Object>> _blocks;
  float _maxFinishLength = 0;
  float _minBlockLength = 0, _maxBlockLength = 0;

 private:
  void OnStart() override { StartRoutine(SetSizes()); }
  void OnPhysicsStep() override;
  Routine SetSizes();

  std::vector<float> _blockSizes;
};

}  // namespace dorvane
