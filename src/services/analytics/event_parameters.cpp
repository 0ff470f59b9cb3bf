/*
 * Joins texts without quoting them; an empty list gives an empty text.
 */
#include "services/analytics/event_parameters.h"

#include <fmt/format.h>

namespace services {

std::string JoinWithCommas(const std::vector<std::string>& texts) {
  return fmt::format("{}", fmt::join(texts, ","));
}

}  // namespace services
