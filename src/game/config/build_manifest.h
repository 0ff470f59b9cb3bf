// Tells a distribution build from a development build. With no manifest, it is a development build.
#pragma once

#include <optional>
#include <string>

namespace dorvane {

/// What the game uses of the record that the build pipeline writes.
struct BuildManifest {
  std::string buildNumber;
  std::string cloudBuildTargetName;
};

namespace BuildManifestProvider {
/// Read anew at every call: the built-in manifest when FASTLANE_DISTRIBUTION is "true", else the asset
/// "BuildManifest.json". Throws when that is not JSON.
std::optional<BuildManifest> TryGetManifest();
}  // namespace BuildManifestProvider

namespace BuildManifestExtensions {
bool IsDistributionBuild(const std::optional<BuildManifest>& manifest);
bool IsDistributionBuildForIOS(const std::optional<BuildManifest>& manifest);
bool IsDistributionBuildForAndroid(const std::optional<BuildManifest>& manifest);
bool IsNoAdsBuild(const std::optional<BuildManifest>& manifest);
}  // namespace BuildManifestExtensions

}  // namespace dorvane
