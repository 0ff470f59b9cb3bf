#pragma once

namespace dorvane {

inline constexpr char GameVersion[] = "1.0.0";
/// As the stores know the game.
inline constexpr char ApplicationId[] = "com.tolvenix.dorvane";

}  // namespace dorvane
