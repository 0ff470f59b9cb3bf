// The worlds, by the numbers that assets/levels.tsv uses, and the looks of the crystal levels.
#pragma once

#include "game/levels/world_chose.h"

namespace dorvane::content {

std::vector<MapBackgroundPreset> Worlds();
std::vector<CrystalLevelProperty> CrystalLooks();

MapBackgroundPreset Meadow();
MapBackgroundPreset Desert();
MapBackgroundPreset Snow();
MapBackgroundPreset Candy();
MapBackgroundPreset Jungle();
MapBackgroundPreset DuskCity();

}  // namespace dorvane::content
