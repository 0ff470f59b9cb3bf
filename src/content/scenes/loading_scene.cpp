/*
 * Builds one root object that holds the long-lived services, then the loading screen, and gives
 * start-up its references to both. From there the bar is in control: one of its events begins
 * loading the level scene in the background, and the other enters it. The services must be built
 * first, because the consent step writes into the start-up object and the bindings dereference the
 * loader stored there.
 */
#include "content/scenes/loading_scene.h"

#include "content/scenes/outside_services.h"
#include "content/scenes/scenes.h"
#include "content/screens/loading_screen.h"
#include "content/segments/figure.h"
#include "content/segments/level_library.h"
#include "game/config/firebase_remote_config.h"
#include "game/config/remote_config_factory.h"
#include "game/cutting/cube_pool.h"
#include "game/fps/fps_settings.h"
#include "game/levels/custom_level_loader.h"
#include "game/progress/base_game_wrapper.h"
#include "game/sound/haptic_eligibility.h"
#include "game/sound/sound_players.h"
#include "game/startup/dont_destroy_on_load.h"
#include "game/startup/singleton_initializer.h"
#include "game/utilities/small_helpers.h"

namespace dorvane::content {
namespace {

// These become children of the kept object, so they stay alive with it. Each component is stored
// in start-up as soon as it is added.
void AddLevelServices(Object& services, SingletonInitializer& startUp) {
  Object& compositions = services.AddChild("LevelCompositionLoader");
  compositions.Add<BaseGameWrapper>();
  compositions.Add<LevelCompositionLoader>().levelCompositions = Use<LevelLibrary>().References();
  startUp.nextLevelPreLoad = compositions.Add<NextLevelPreLoadMonoBehaviour>();

  Object& loader = services.AddChild(LevelLoaderName);
  loader.Add<BaseGameWrapper>();
  startUp.levelLoader = loader.Add<CustomLevelLoader>();

  startUp.poolCubes = services.AddChild("PoolOfCubes").Add<PoolOfCutableCubes>();
  // The function is handed over uncalled, so the pool can make its own cubes.
  startUp.poolCubes->_cubeObject = BuildCube;
  startUp.poolCubes->_startCount = 1500;
}

/// One kept object holds every service, and start-up too: were that to go with the scene, it would dispose of
/// its services at the first reload.
SingletonInitializer& AddServices(Object& services) {
  services.Add<DontDestroyOnLoad>();
  services.Add<AudioListenerController>();
  services.Add<QualityHandler>();
  services.Add<FPSSettings>();
  auto& startUp = services.Add<SingletonInitializer>();

  AddOutsideServices(services, startUp);
  AddLevelServices(services, startUp);

  startUp.remoteConfig = services.AddChild("RemoteConfig")
                             .SetTag(QuillmarRemoteConfigFactory::FirebaseRemoteConfigTagValue)
                             .Add<FirebaseRemoteConfigMonoBehaviour>();
  startUp.haptic = services.AddChild("Haptics").Add<DeviceContinuousHapticEligibility>();
  return startUp;
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
  SingletonInitializer& startUp = AddServices(scene.AddRoot("Services"));
  FakeLoading& bar = BuildLoadingScreen(scene);
  startUp.fakeLoading = bar;
  // The bar's owner stands in for the whole loading canvas. AddConsent searches below it for the
  // link handler and the privacy notice, so the screen has to be complete by now.
  AddConsent(scene, bar.Owner(), startUp);

  // Both events carry the same scene name, so the scene prepared in the background is the one
  // entered.
  bar.startAsyncLoadEvent.Bind(*startUp.levelLoader, &CustomLevelLoader::StartAsyncLoad, LevelSceneName);
  bar.loadEvent.Bind(*startUp.levelLoader, &CustomLevelLoader::LoadScene, LevelSceneName);
  // The level is ready within a few frames. It waits for the bar, or the title would only flash by.
  bar.startAsyncLoadEvent.Bind(Use<Scenes>(), &Scenes::HoldAsyncLoads, true);
  // Nothing else here lifts the hold, so without this binding it would outlast the loading screen.
  bar.loadEvent.Bind(Use<Scenes>(), &Scenes::HoldAsyncLoads, false);
}

}  // namespace dorvane::content
