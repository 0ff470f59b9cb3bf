/*
 * Fills Settings in two layers: the constructor reads the defaults from the assets, and Load then
 * lays the player's file from the data folder over them. Both layers go through ReadEntries, which
 * looks up each name in one table and assigns the value to the member found there. A bad entry
 * costs only itself, and a bad file only its own layer. The resources must be installed before any
 * Settings is made.
 */
#include "services/settings.h"

#include <map>
#include <variant>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace services {
namespace {

using engine::Json;

constexpr const char* FileName = "settings.json";

// The names a file may use, each with the member it fills. A new setting needs its line here, or
// its entry is reported as unknown; the member's type picks the Assign overload that reads it.
const std::map<std::string, std::variant<bool Settings::*, std::string Settings::*>> Fields{
    {"online", &Settings::online},
    {"remote_config", &Settings::remoteConfig},
    {"consent_host", &Settings::consentHost},
    {"storage_host", &Settings::storageHost},
    {"consent_required", &Settings::consentRequired},
    {"privacy_url", &Settings::privacyUrl},
    {"terms_url", &Settings::termsUrl},
    {"android_store_url", &Settings::androidStoreUrl},
    {"iphone_store_url", &Settings::iphoneStoreUrl},
    {"analytics_key", &Settings::analyticsKey},
    {"attribution_key", &Settings::attributionKey},
    {"ads_key", &Settings::adsKey},
    {"banner_ad_unit", &Settings::bannerAdUnit},
    {"interstitial_ad_unit", &Settings::interstitialAdUnit},
    {"rewarded_ad_unit", &Settings::rewardedAdUnit},
};

// The value is converted before the field is written, so if the conversion throws, the field keeps
// what the earlier layer gave it.
void Assign(bool& field, const Json& value) { field = value.AsBool(); }
void Assign(std::string& field, const Json& value) { field = value.AsString(); }

void ReadEntry(Settings& settings, std::string_view file, const std::string& name, const Json& value) {
  const auto field = Fields.find(name);
  try {
    // Thrown so that an unknown name and an unsuitable value end in the same log line. The error
    // is caught inside ReadEntry, so the entries after it are still read.
    if (field == Fields.end()) throw engine::JsonError("there is no such setting");
    std::visit([&](auto member) { Assign(settings.*member, value); }, field->second);
  } catch (const engine::JsonError& error) {
    engine::LogError("{}: \"{}\": {}", file, name, error.what());
  }
}

void ReadEntries(Settings& settings, std::string_view file, const std::optional<std::string>& text) {
  try {
    // A file that is not there reads as an empty object and changes nothing.
    const Json entries = Json::Parse(text.value_or("{}"));
    for (const auto& [name, value] : entries.AsObject()) ReadEntry(settings, file, name, value);
  } catch (const engine::JsonError&) {
    // The reader's own message quotes the text, which may hold a key.
    engine::LogError("{} is not a JSON object, and is ignored", file);
  }
}

}  // namespace

Settings::Settings() {
  const auto& resources = engine::Use<engine::Resources>();
  // Without the assets folder, the game says so as it starts, in one line, and stops. Without this one asset
  // it stops here, as it does without any other.
  std::error_code error;
  // Given an error code, is_directory returns false instead of throwing when the folder cannot be
  // examined.
  if (std::filesystem::is_directory(resources.Folder(), error))
    ReadEntries(*this, DefaultsAsset, resources.Text(DefaultsAsset));
}

Settings Settings::Load(const engine::DataFolder& folder) {
  // Made first, so the defaults are in place and the file needs to name only what differs. If it
  // holds just "online": false, every other setting keeps its default.
  Settings settings;
  try {
    // An empty path means that there is no data folder, and so no file to look for.
    const auto text =
        folder.Path().empty() ? std::nullopt : engine::ReadFile(folder.Path() / FileName, MaxFileBytes);
    ReadEntries(settings, FileName, text);
  } catch (const std::system_error& error) {
    // The defaults are already loaded and are what the caller gets.
    engine::LogError("The settings cannot be read, and are ignored: {}", error.what());
  }
  return settings;
}

}  // namespace services
