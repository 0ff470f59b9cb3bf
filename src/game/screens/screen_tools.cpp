/*
 * Short cuts to shared services, found afresh through ToolsFinder or Use on every call, so no
 * reference is held across a scene load.
 */
#include "game/screens/screen_tools.h"

#include "engine/scene/scenes.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

AnalyticsManager& Analytics() { return ToolsFinder::Find().GetAnalyticsManager(); }

void PlayClick() { ToolsFinder::Find().GetSoundController().ButtonClick(); }

void ReloadActiveScene() { Use<Scenes>().Load(Use<Scenes>().Active().Name()); }

}  // namespace dorvane
