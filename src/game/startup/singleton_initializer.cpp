#include "game/startup/singleton_initializer.h"

#include "game/analytics/firebase_availability.h"
#include "game/config/firebase_remote_config.h"
#include "game/sound/haptic_eligibility.h"

namespace dorvane {

void SingletonInitializer::OnStart() {
  if (!_initialized) StartRoutine(StartUp());
}

Routine SingletonInitializer::StartUp() {
  firebase->Initialize();
  co_await firebase->WaitForCheck();
  InitializeServices();
  _initialized = true;
}

// The order matters: most services read the configuration as they come up.
void SingletonInitializer::InitializeServices() {
  remoteConfig->Initialize();
  haptic->Initialize();
}

void SingletonInitializer::OnDisable() {
  for (const Handle<IDisposable>& disposable : _disposables) disposable->Dispose();
}

}  // namespace dorvane
