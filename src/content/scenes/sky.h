// The far things that travel with the camera: the skyline, the sun, and the mist on the horizon.
#pragma once

#include "game/levels/color_changer.h"
#include "game/levels/world_chose.h"

namespace dorvane::content {

void AddSky(Object& cameraHolder, WorldChose& world, ColorChanger& colors);

}  // namespace dorvane::content
