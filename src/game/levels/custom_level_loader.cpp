/*
 * Preloads a level's composition before adding its scene, and later reloads the active scene, with
 * an interstitial first unless a listed object is active.
 */
#include "game/levels/custom_level_loader.h"

#include <algorithm>
#include <span>

#include "game/ads/dorvane_ads_manager.h"
#include "game/levels/level_composition_loader.h"
#include "game/progress/base_game_wrapper.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void CustomLevelLoader::Initialize() { _nextLevelPreload = NextLevelPreloadFactory::Find(); }

void CustomLevelLoader::StartAsyncLoad(const std::string& sceneName) {
  const int level = Owner().Require<BaseGameWrapper>().GetCurrentLevel();
  LevelLoader& loader = LevelLoaderFactory::Find();
  // With ten levels, level 10 loads index 9, while level 11 takes its index from the preload, so
  // Initialize must have run.
  loader.PreLoad(loader.Count() < level ? _nextLevelPreload->NextLevel() : level - 1,
                 {*this, [sceneName](const LevelComposition&) {
                    Use<Scenes>().LoadAsync(sceneName, LoadMode::Additive);
                  }});
}

void CustomLevelLoader::ReloadScene(const std::string& adName) {
  const auto isShown = [](const Handle<Object>& object) { return object && object->IsActive(); };
  // Objects beyond the first twenty are not looked at.
  const auto checked =
      std::span(checkObjects).first(std::min<std::size_t>(checkObjects.size(), MaxCheckObjects));
  if (std::ranges::any_of(checked, isShown)) return Reload();
  ToolsFinder::Find().GetDorvaneAdsManager().ShowInterstitial(adName, {*this, [this] { Reload(); }});
}

void CustomLevelLoader::Reload() {
  // A request made while a reload is still running is dropped, so the scene is not loaded twice.
  if (!_reload || _reload->isDone) _reload = Use<Scenes>().LoadAsync(Use<Scenes>().Active().Name());
}

}  // namespace dorvane
