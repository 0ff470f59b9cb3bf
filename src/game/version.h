#pragma once

namespace dorvane {

inline constexpr char GameVersion[] = "1.0.0";

}  // namespace dorvane
