/*
 * Finds the build's manifest and classifies the build by its target name. The environment variable
 * is tried before the asset, and the predicates compare the name exactly, so an unknown target
 * belongs to no class.
 */
#include "game/config/build_manifest.h"

#include "engine/device/device.h"
#include "engine/storage/resources.h"
#include "game/prelude.h"

namespace dorvane {
namespace {

// The target name makes IsDistributionBuildForIOS true, whatever platform the game runs on.
BuildManifest LocalManifest() { return {.buildNumber = "0", .cloudBuildTargetName = "ios-distribution"}; }

BuildManifest CloudManifest(const Json& record) {
  const auto text = [&](std::string_view name) {
    const Json* field = record.Find(name);
    // A missing field, or one that is not a string, becomes empty text and does not invalidate the
    // manifest. An empty target name then matches none of the predicates.
    return field && field->IsString() ? field->AsString() : "";
  };
  return {.buildNumber = text("buildNumber"), .cloudBuildTargetName = text("cloudBuildTargetName")};
}

bool Targets(const std::optional<BuildManifest>& manifest, std::string_view target) {
  return manifest && manifest->cloudBuildTargetName == target;
}

}  // namespace

std::optional<BuildManifest> BuildManifestProvider::TryGetManifest() {
  if (Use<Device>().Variable("FASTLANE_DISTRIBUTION") == "true") return LocalManifest();
  const std::string text = Use<Resources>().Find("BuildManifest.json").value_or("");
  // A missing asset and an empty one both mean no manifest. This has to precede the parsing, as
  // empty text is not valid JSON.
  if (text.empty()) return {};
  const Json record = Json::Parse(text);
  // Valid JSON of another shape, such as an array, also counts as no manifest.
  if (!record.IsObject()) return {};
  return CloudManifest(record);
}

namespace BuildManifestExtensions {

bool IsDistributionBuild(const std::optional<BuildManifest>& manifest) {
  return IsDistributionBuildForIOS(manifest) || IsDistributionBuildForAndroid(manifest);
}

bool IsDistributionBuildForIOS(const std::optional<BuildManifest>& manifest) {
  return Targets(manifest, "ios-distribution");
}

bool IsDistributionBuildForAndroid(const std::optional<BuildManifest>& manifest) {
  return Targets(manifest, "android-distribution");
}

bool IsNoAdsBuild(const std::optional<BuildManifest>& manifest) {
  return Targets(manifest, "ios-local-no-ads") || Targets(manifest, "android-local-no-ads");
}

}  // namespace BuildManifestExtensions
}  // namespace dorvane
