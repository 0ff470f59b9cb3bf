#include "content/scenes/scenes.h"

#include "content/scenes/loading_scene.h"

namespace dorvane::content {

void RegisterScenes() {
  auto& scenes = engine::Use<engine::Scenes>();
  scenes.Register(LoadingSceneName, BuildLoadingScene);
}

}  // namespace dorvane::content
