// Finds the triggers that each body has met on its way since the step before, by testing poses at most one
// unit apart. Testing only where it ended would let a long blade skip half of what lies in its arc.
#pragma once

#include <list>

#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/scenery.h"
#include "engine/physics/detail/touches.h"

namespace engine {

void SweepTriggers(std::list<BodyState>& bodies, const Scenery& scenery, const Physics& physics,
                   Touches& touches);

}  // namespace engine
