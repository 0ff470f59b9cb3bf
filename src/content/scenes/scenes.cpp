#include "content/scenes/scenes.h"

#include "content/scenes/level_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/screen_scene.h"
#include "content/segments/level_library.h"
#include "game/devtools/dev_level_control.h"
#include "game/startup/fake_loading.h"

namespace dorvane::content {

void RegisterScenes() {
  // Read now, so that a fault in the levels is one clear line at launch.
  engine::Use<LevelLibrary>();
  auto& scenes = engine::Use<engine::Scenes>();
  scenes.Register(LoadingSceneName, BuildLoadingScene);
  scenes.Register(LevelSceneName, BuildLevelScene);
  // The developer panel's variants of the level: in the first, the road and sky keep their plain colours.
  scenes.Register(DevScenes::BlackWhiteLevel, BuildLevelScene);
  scenes.Register(DevScenes::AdsLevel, BuildLevelScene);
  scenes.Register(LoadingScenesMonoBehaviour::ScreenSceneName, BuildScreenScene);
}

}  // namespace dorvane::content
