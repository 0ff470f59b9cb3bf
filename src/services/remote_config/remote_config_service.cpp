/*
 * Reads a configuration text as a number or a truth value, and gives nothing rather than a guess
 * when the whole text does not fit.
 */
#include "services/remote_config/remote_config_service.h"

#include <charconv>

namespace services {

std::optional<std::int64_t> ConfigValue::LongValue() const {
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, number);
  // "12" gives 12, but "12.5" stops at the point with text left over and gives nothing, as do an
  // empty text and a number too large for 64 bits.
  if (error != std::errc() || rest != end) return {};
  return number;
}

std::optional<bool> ConfigValue::BooleanValue() const {
  if (text == "true" || text == "True" || text == "TRUE" || text == "1") return true;
  if (text == "false" || text == "False" || text == "FALSE" || text == "0") return false;
  return {};
}

std::string_view ConfigValue::SourceName() const {
  if (source == Source::Remote) return "remote";
  return source == Source::Default ? "default" : "static";
}

}  // namespace services
