/*
 * Parses a local date and time by trying the format with seconds first, then the one without.
 */
#include "engine/device/local_time.h"

#include <ctime>
#include <stdexcept>

namespace engine {

LocalTime ParseLocalTime(const std::string& text) {
  using namespace std::chrono;
  for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M"}) {
    std::tm parts{};
    const char* rest = strptime(text.c_str(), format, &parts);
    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    // Text left over after the format is refused, and so is a day its month lacks, such as
    // 2027-02-30, which strptime lets through.
    if (!rest || *rest || !date.ok()) continue;
    return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
  }
  throw std::invalid_argument("\"" + text + "\" is not a date and time like 2027-03-15T12:00");
}

}  // namespace engine
