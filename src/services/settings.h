// The addresses, keys and switches of the services, from the optional file "settings.json" in the data
// folder. With none, nothing leaves the machine. docs/settings.md describes each.
#pragma once

#include <string>

#include "engine/storage/data_folder.h"

namespace services {

struct Settings {
  /// The defaults, as with no settings file.
  static constexpr bool MadeOnFirstUse = true;
  /// An entry that cannot be used is logged as an error and keeps its default. The file is never changed.
  static Settings Load(const engine::DataFolder& folder);

  bool online = true;
  /// An http or https address, or the path of a file.
  std::string remoteConfig;

  /// The hosts of the two web look-ups. With none, a look-up answers at once.
  std::string consentHost;
  std::string storageHost;
  /// Whether the consent service holds that this player must be asked.
  bool consentRequired = false;
  std::string privacyUrl = "https://tolvenix.example/privacy.html";
  /// The terms of service, which the subscription's terms link to.
  std::string termsUrl = "https://tolvenix.example/terms.html";
  /// The stores, in which the game has a page to be rated on.
  std::string androidStoreUrl = "https://android-store.example";
  std::string iphoneStoreUrl = "https://iphone-store.example";

  /// Keys: keep them out of logs and events.
  std::string analyticsKey;
  std::string attributionKey = "Hm4RwT8vNq2ZpK6yBf3JdX";
  std::string adsKey;

  std::string bannerAdUnit = "00000000000000b1";
  std::string interstitialAdUnit = "00000000000000c2";
  std::string rewardedAdUnit = "00000000000000d3";
};

}  // namespace services
