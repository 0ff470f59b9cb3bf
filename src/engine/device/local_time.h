// Dates and times, as the world's clock and as the player's wall clock show them.
#pragma once

#include <chrono>
#include <string>

namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Reads "2027-03-15T12:00", with or without seconds. Throws std::invalid_argument for anything else.
LocalTime ParseLocalTime(const std::string& text);

inline std::chrono::year_month_day DateOf(LocalTime time) {
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

inline std::chrono::hh_mm_ss<std::chrono::milliseconds> TimeOfDay(LocalTime time) {
  return std::chrono::hh_mm_ss(time - std::chrono::floor<std::chrono::days>(time));
}

}  // namespace engine
