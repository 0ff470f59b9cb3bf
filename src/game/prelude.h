// What nearly every file of the game needs. Within namespace dorvane, the engine's names need no prefix.
#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"

namespace dorvane {
using namespace engine;
}
