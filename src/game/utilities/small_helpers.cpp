/*
 * Switches off mesh shadows, measures the screen and spaces out numbers, keeping no state between
 * calls.
 */
#include "game/utilities/small_helpers.h"

#include "engine/device/device.h"
#include "engine/render/mesh_renderer.h"

namespace dorvane {

void MeshUtils::DisableShadows(MeshRenderer& renderer) {
  renderer.castsShadows = false;
  renderer.receivesShadows = false;
}

void MeshUtils::DisableShadows(Object& object) {
  for (const auto& renderer : object.GetAllInChildren<MeshRenderer>(true)) DisableShadows(*renderer);
}

bool PlatformUtils::IsAndroidTablet() {
  constexpr double LargestPhoneInches = 6.5;
  const ScreenInfo& screen = Use<Device>().Screen();
  const auto [shortSide, longSide] = std::minmax(screen.width, screen.height);
  // A screen of 1200 by 1920 at 240 dpi passes: 1920 is under 2400, and its diagonal is about 2264
  // / 240 = 9.4 inches.
  return longSide < 2 * shortSide &&
         std::hypot(screen.width, screen.height) / screen.dpi > LargestPhoneInches;
}

float PlatformUtils::CalculateBannerHeight() {
  constexpr float BannerPoints = 50, PointsPerInch = 160;
  return Use<Device>().Screen().dpi / PointsPerInch * BannerPoints;
}

std::string TextExtensions::AddSpaceDelimiter(std::int64_t value) {
  std::string text = std::to_string(value);
  // Stops a space from following the minus sign: -123456 is split at index 4 but not at 1, giving
  // "-123 456".
  const int firstDigit = value < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
    text.insert(text.begin() + at, ' ');
  return text;
}

}  // namespace dorvane
