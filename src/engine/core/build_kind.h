// Which kind of build this is, for the log lines that only a developer needs.
#pragma once

namespace engine {

#ifdef NDEBUG
inline constexpr bool IsDebugBuild = false;
#else
inline constexpr bool IsDebugBuild = true;
#endif

}  // namespace engine
