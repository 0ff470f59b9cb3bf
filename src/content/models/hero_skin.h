// How the hero looks.
#pragma once

#include "game/prelude.h"

namespace dorvane::content {

/// Fills the object "PlayerSkin".
void BuildPlayerSkin(Object& skin);

}  // namespace dorvane::content
