/*
 * A static handle outlasts the scenes, so a later copy finds it already set.
 */
#include "game/startup/dont_destroy_on_load.h"

#include "engine/scene/scenes.h"

namespace dorvane {

void DontDestroyOnLoad::OnCreate() {
  if (instance) {
    Owner().Destroy();
    return;
  }
  instance = this;
  Use<Scenes>().KeepAcrossLoads(Owner());
}

}  // namespace dorvane
