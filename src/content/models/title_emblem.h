#pragma once

#include "game/prelude.h"

namespace dorvane::content {

/// The game in one picture: a blade slicing a heart of cubes on a floating island. It is about 14 units
/// across, with the grass at y = 0, and moves by itself.
void BuildTitleEmblem(Object& emblem);

}  // namespace dorvane::content
