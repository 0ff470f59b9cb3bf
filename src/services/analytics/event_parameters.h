// The named values of one reported event, in the order in which they were added.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace services {

using EventValue =
    std::variant<std::nullptr_t, bool, int, float, double, std::string, std::vector<std::string>>;

struct EventParameter {
  std::string name;
  EventValue value;
};

using EventParameters = std::vector<EventParameter>;

/// How a list of texts is written in an event.
std::string JoinWithCommas(const std::vector<std::string>& texts);

}  // namespace services
