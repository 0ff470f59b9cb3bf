// The stop for a set-up fault that the game cannot live with.
#pragma once

#include <exception>
#include <string_view>

namespace dorvane::UtilsDorvane {

/// Logs the message as an error, then crashes.
[[noreturn]] void LogAndCrash(std::string_view message);
[[noreturn]] void LogAndCrash(const std::exception& error);
/// Throws should the process survive, as it does on a headless device.
[[noreturn]] void Crash();

}  // namespace dorvane::UtilsDorvane
