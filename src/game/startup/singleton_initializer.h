// Start-up. Once for each launch it waits for the platform services' check, brings up the long-lived services
// in a fixed order, and starts the loading bar. An error in any step stops it there.
#pragma once

#include <vector>

#include "game/startup/life_cycle.h"

namespace dorvane {

class DeviceContinuousHapticEligibility;
class FirebaseMonoBehaviour;
class FirebaseRemoteConfigMonoBehaviour;

class SingletonInitializer : public Component {
 public:
  bool Initialized() const { return _initialized; }

  Handle<FirebaseMonoBehaviour> firebase;
  Handle<FirebaseRemoteConfigMonoBehaviour> remoteConfig;
  Handle<DeviceContinuousHapticEligibility> haptic;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  Routine StartUp();
  void InitializeServices();

  std::vector<Handle<IDisposable>> _disposables;
  bool _initialized = false;
};

}  // namespace dorvane
