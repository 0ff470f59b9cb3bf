#include "content/scenes/scenes.h"

#include "content/scenes/loading_scene.h"
#include "content/scenes/screen_scene.h"
#include "game/startup/fake_loading.h"

namespace dorvane::content {

void RegisterScenes() {
  auto& scenes = engine::Use<engine::Scenes>();
  scenes.Register(LoadingSceneName, BuildLoadingScene);
  scenes.Register(LoadingScenesMonoBehaviour::ScreenSceneName, BuildScreenScene);
}

}  // namespace dorvane::content
