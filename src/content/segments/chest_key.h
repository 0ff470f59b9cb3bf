#pragma once

#include "game/prelude.h"

namespace dorvane::content {

/// The key of the chest room, as it floats in a level.
void BuildChestKey(Object& key);

}  // namespace dorvane::content
