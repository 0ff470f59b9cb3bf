/*
 * Picks the online or the offline configuration by the build's manifest, once the tagged host has
 * been found.
 */
#include "game/config/remote_config_factory.h"

#include "game/config/build_manifest.h"
#include "game/config/firebase_remote_config.h"

namespace dorvane {

std::shared_ptr<QuillmarConfig> QuillmarRemoteConfigFactory::Create() {
  const Handle<Object> object = FindWithTag(FirebaseRemoteConfigTagValue);
  if (!object) throw std::runtime_error("Either add the game object to the scene, or don't use this method.");
  const auto host = object->Get<FirebaseRemoteConfigMonoBehaviour>();
  if (!host) {
    throw std::logic_error(
        "FirebaseRemoteConfigMonoBehaviour is non-existent\nCheck component to be existent.");
  }

  // The host is looked up before this test, so a scene without it fails in development builds too.
  if (BuildManifestExtensions::IsDistributionBuild(BuildManifestProvider::TryGetManifest())) {
    return host->Presenter();
  }
  return std::make_shared<NonFirebaseRemoteConfigPresenterImpl>();
}

}  // namespace dorvane
