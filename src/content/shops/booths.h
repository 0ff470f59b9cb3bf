// The two booths that end a level in place of a finish: a stall of blades, and a stage with three cases to
// open.
#pragma once

#include "game/prelude.h"

namespace dorvane::content {

void BuildBladeBooth(Object& finish);
void BuildCaseBooth(Object& finish);

/// The platform takes the hero on down the road, out of the booth.
void SeeHeroOff();

}  // namespace dorvane::content
