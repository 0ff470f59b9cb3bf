// The base of tests that need the configuration, and saves that last, but not the whole game.
#pragma once

#include "engine/device/device.h"
#include "engine/storage/data_folder.h"
#include "game/analytics/firebase_availability.h"
#include "game/config/firebase_remote_config.h"
#include "game/config/remote_config_factory.h"
#include "services/local_services.h"
#include "services/settings.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace dorvane {

class RemoteConfigTest : public EngineTest {
 protected:
  ~RemoteConfigTest() override { runtime.reset(); }

  /// A new launch of a distribution build whose remote values are this JSON object.
  void LaunchWithValues(std::string_view json) {
    folder.Write("values.json", json);
    Launch();
  }

  /// A new launch of a distribution build whose remote values are in the file "values.json", if it is there.
  void Launch() {
    Relaunch();
    runtime->Install<DataFolder>(folder.Path());
    Use<Device>().SetVariable("FASTLANE_DISTRIBUTION", "true");
    Use<services::Settings>().remoteConfig = (folder / "values.json").string();
    services::InstallLocalServices(*runtime);
    Object::Spawn("AnalyticsManager").Add<FirebaseMonoBehaviour>().Initialize();
    AddHost().Initialize();
    RunFrames(3);
  }

  static FirebaseRemoteConfigMonoBehaviour& AddHost() {
    return Object::Spawn("RemoteConfig")
        .SetTag(QuillmarRemoteConfigFactory::FirebaseRemoteConfigTagValue)
        .Add<FirebaseRemoteConfigMonoBehaviour>();
  }

  TempFolder folder;
};

}  // namespace dorvane
