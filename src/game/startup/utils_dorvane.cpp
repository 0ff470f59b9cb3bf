/*
 * Funnels fatal errors into a log entry and Crash(), whose closing throw keeps the noreturn
 * promise if the device call returns.
 */
#include "game/startup/utils_dorvane.h"

#include "engine/device/device.h"

namespace dorvane::UtilsDorvane {

void LogAndCrash(std::string_view message) {
  engine::LogError("{}", message.empty() ? "Unknown error" : message);
  Crash();
}

void LogAndCrash(const std::exception& error) { LogAndCrash(error.what()); }

void Crash() {
  engine::Use<engine::Device>().Crash();
  throw std::exception();
}

}  // namespace dorvane::UtilsDorvane
