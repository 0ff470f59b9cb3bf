#include "content/finishes/finishes.h"

namespace dorvane::content {

void SetFinishes(MapBuilder& builder) {
  const SegmentTemplate plain{"Finish-plain", BuildPlainFinish};
  const SegmentTemplate growing{"Finish-growing", BuildGrowingFinish};
  const SegmentTemplate scaling{"Finish-scaling", BuildScalingFinish};

  builder._finishForFirstLevels = plain;
  builder._crystalFinishBlock = {"Finish-crystal", BuildCrystalFinish};
  builder._baseFinishBlock = builder._combinedFinishBlock = {growing, scaling, plain};
  builder._advancedFinishBlocks = {plain, growing, scaling, plain};
  builder.shopSegment1 = builder.shopSegment2 = plain;
}

}  // namespace dorvane::content
