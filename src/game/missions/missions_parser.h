// Reads the table of missions. Below a header, each line is a day: its name, three missions and the grand
// prize, between tabs. Each of those four is `type.target.text key.diamonds.product id.group id`.
#pragma once

#include <string_view>

#include "game/missions/mission_records.h"

namespace dorvane {

class DailyMissionsParser {
 public:
  /// Replaces the container's days. Throws, naming the line, on what it cannot use.
  DailyMissionsParser(MissionsForDayContainer& container, std::string_view table);
};

}  // namespace dorvane
