// Moves one body through a step on its own, in parts so short that it passes through nothing. Doing that for
// the whole world would multiply the cost of every flying cube.
#pragma once

#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/touches.h"

namespace engine {

void StepPrecisely(BodyState& body, const Physics& physics, Touches& touches);

}  // namespace engine
