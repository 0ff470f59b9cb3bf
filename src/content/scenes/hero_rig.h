// The hero, his blade and the camera that follows them.
#pragma once

#include "engine/scene/scenes.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"
#include "game/screens/screen_note.h"

namespace dorvane::content {

Control& AddHero(Scene& scene, ScreenNote& notes);
CamMove& AddCameraRig(Scene& scene, Control& hero);

}  // namespace dorvane::content
