#include "content/scenes/loading_scene.h"

#include "content/scenes/outside_services.h"
#include "content/screens/loading_screen.h"
#include "game/config/firebase_remote_config.h"
#include "game/config/remote_config_factory.h"
#include "game/sound/haptic_eligibility.h"
#include "game/sound/sound_players.h"
#include "game/startup/dont_destroy_on_load.h"
#include "game/startup/singleton_initializer.h"

namespace dorvane::content {
namespace {

/// One kept object holds every service, and start-up too: were that to go with the scene, it would dispose of
/// its services at the first reload.
SingletonInitializer& AddServices(Object& services) {
  services.Add<DontDestroyOnLoad>();
  services.Add<AudioListenerController>();
  auto& startUp = services.Add<SingletonInitializer>();

  AddOutsideServices(services, startUp);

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
  AddConsent(scene, bar.Owner(), startUp);

  // The level is ready within a few frames. It waits for the bar, or the title would only flash by.
  bar.startAsyncLoadEvent.Bind(Use<Scenes>(), &Scenes::HoldAsyncLoads, true);
  bar.loadEvent.Bind(Use<Scenes>(), &Scenes::HoldAsyncLoads, false);
}

}  // namespace dorvane::content
