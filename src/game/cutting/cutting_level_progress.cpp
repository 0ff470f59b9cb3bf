/*
 * Counts one cut cube and shows the new tally on the progress bar, which is looked up on first use
 * and then kept.
 */
#include "game/cutting/cutting_level_progress.h"

#include "game/levels/level_progress_slider_info.h"

namespace dorvane {

void CuttingLevelProgress::AddCurrentCubes() {
  if (!levelProgressSliderInfo) {
    const Handle<Object> bar = FindObject(LevelProgressSliderInfo::ObjectName);
    if (!bar) return;
    levelProgressSliderInfo = bar->Require<LevelProgressSliderInfo>();
  }
  levelProgressSliderInfo->SetCurrentValue(++_currentCubes);
}

}  // namespace dorvane
