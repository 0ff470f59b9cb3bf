// The addresses, keys and switches of the services. Their defaults ship in assets/services/settings.json, and
// the optional file "settings.json" in the data folder overrides them entry by entry. With none, nothing
// leaves the machine. docs/settings.md describes each.
#pragma once

#include <string>

#include "engine/storage/data_folder.h"

namespace services {

struct Settings {
  /// The shipped defaults, as with no settings file.
  static constexpr bool MadeOnFirstUse = true;
  /// The file in the assets with every default.
  static constexpr const char* DefaultsAsset = "services/settings.json";
  /// The most that the data folder's file may hold: a longer one is logged and ignored.
  static constexpr std::uintmax_t MaxFileBytes = 64 << 10;

  /// The shipped defaults.
  Settings();
  /// The defaults, and over them the data folder's file. An entry that cannot be used is logged as an error
  /// and keeps its default. The file is never changed.
  static Settings Load(const engine::DataFolder& folder);

  bool online = true;
  /// An http or https address, or the path of a file.
  std::string remoteConfig;

  /// The hosts of the two web look-ups. With none, a look-up answers at once.
  std::string consentHost;
  std::string storageHost;
  /// Whether the consent service holds that this player must be asked.
  bool consentRequired = false;
  std::string privacyUrl;
  /// The terms of service, which the subscription's terms link to.
  std::string termsUrl;
  /// The stores, in which the game has a page to be rated on.
  std::string androidStoreUrl;
  std::string iphoneStoreUrl;

  /// Keys: keep them out of logs and events.
  std::string analyticsKey;
  std::string attributionKey;
  std::string adsKey;

  std::string bannerAdUnit;
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
};

}  // namespace services
