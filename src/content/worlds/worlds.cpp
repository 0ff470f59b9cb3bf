/*
 * Collects the worlds; reordering them changes their numbers.
 */
#include "content/worlds/worlds.h"

namespace dorvane::content {

std::vector<MapBackgroundPreset> Worlds() {
  return {Meadow(), Desert(), Snow(), Candy(), Jungle(), DuskCity()};
}

}  // namespace dorvane::content
