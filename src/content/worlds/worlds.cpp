#include "content/worlds/worlds.h"

namespace dorvane::content {

std::vector<MapBackgroundPreset> Worlds() { return {Meadow()}; }

}  // namespace dorvane::content
