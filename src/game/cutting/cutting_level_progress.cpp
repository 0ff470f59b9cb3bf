#include "game/cutting/cutting_level_progress.h"

namespace dorvane {

void CuttingLevelProgress::AddCurrentCubes() { ++_currentCubes; }

}  // namespace dorvane
