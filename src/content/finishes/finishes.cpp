#include "content/finishes/finishes.h"
#include "content/shops/booths.h"

namespace dorvane::content {

void SetFinishes(MapBuilder& builder) {
  const SegmentTemplate plain{"Finish-plain", BuildPlainFinish};
  const SegmentTemplate growing{"Finish-growing", BuildGrowingFinish};
  const SegmentTemplate scaling{"Finish-scaling", BuildScalingFinish};
  const SegmentTemplate sledgehammer{"Finish-sledgehammer", BuildSledgehammerFinish};
  const SegmentTemplate platforms{"Finish-platforms", BuildMovingPlatformsFinish};
  const SegmentTemplate finalHeight{"Finish-height", BuildFinalHeightFinish};
  const SegmentTemplate rocket{"Finish-rocket", BuildRocketFinish};
  const SegmentTemplate throwing{"Finish-throwing", BuildThrowingFinish};
  const SegmentTemplate abyss{"Finish-abyss", BuildAbyssFinish};
  const SegmentTemplate gloves{"Finish-gloves", BuildBoxingGloveFinish};
  const SegmentTemplate drum{"Finish-drum", BuildDrumFinish};
  const SegmentTemplate ferrisWheel{"Finish-ferris", BuildFerrisWheelFinish};
  const SegmentTemplate ball{"Finish-ball", BuildBallFinish};
  const SegmentTemplate wheel{"Finish-wheel", BuildWheelFinish};

  builder._finishForFirstLevels = plain;
  builder._crystalFinishBlock = {"Finish-crystal", BuildCrystalFinish};
  // From level 3 on. Crystal and shop levels come every seventh level and take a finish's turn, so the length
  // must not be a multiple of seven, or they would take the same one's every time.
  builder._baseFinishBlock = builder._combinedFinishBlock = {
      sledgehammer, growing,  rocket, gloves,      scaling,   finalHeight, wheel,
      ball,         throwing, drum,   ferrisWheel, platforms, abyss};
  builder._advancedFinishBlocks = {platforms, drum, ferrisWheel, abyss};
  builder.shopSegment1 = {"Booth-blades", BuildBladeBooth};
  builder.shopSegment2 = {"Booth-cases", BuildCaseBooth};
}

}  // namespace dorvane::content
