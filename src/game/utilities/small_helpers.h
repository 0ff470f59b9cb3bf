// Helpers of a line or two that several features share.
#pragma once

#include <cstdint>
#include <string>

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace dorvane {

namespace MeshUtils {
/// It neither casts nor receives shadows.
void DisableShadows(MeshRenderer& renderer);
/// The same for every renderer on the object and below it.
void DisableShadows(Object& object);
}  // namespace MeshUtils

namespace PlatformUtils {
inline bool IsIpad() { return false; }
/// Less than twice as long as it is wide, and over 6.5 inches across.
bool IsAndroidTablet();
/// In pixels.
float CalculateBannerHeight();
}  // namespace PlatformUtils

/// Marks the object where the picture's quality would be chosen; the renderer needs no choice made.
class QualityHandler : public Component {};

namespace TextExtensions {
/// "1 234 567": how every count of diamonds is written, in every language.
std::string AddSpaceDelimiter(std::int64_t value);
}  // namespace TextExtensions

}  // namespace dorvane
