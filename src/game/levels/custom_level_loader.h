// Loads the level scene for the first time, and again after each level, behind an advert when one is due.
#pragma once

#include "engine/scene/scenes.h"
#include "game/levels/next_level_preload.h"
#include "game/screens/level_loader.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class CustomLevelLoader : public Component, public ILevelLoader, public SingletonInitialization {
 public:
  static constexpr std::size_t MaxCheckObjects = 20;

  void ReloadScene(const std::string& adName) override;
  void StartAsyncLoad(const std::string& sceneName) override;
  void LoadScene(const std::string&) override {}
  void Initialize() override;

  /// While one of these is shown, a reload skips the advert.
  std::vector<Handle<Object>> checkObjects;

 private:
  void Reload();

  Handle<NextLevelPreload> _nextLevelPreload;
  std::shared_ptr<SceneLoad> _reload;
};

}  // namespace dorvane
