// Small text forms that the analytics code shares.
#pragma once

#include <string>
#include <string_view>

namespace dorvane {

/// How a flag is written in events and user properties.
inline std::string TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

/// The text without the white space at its ends.
inline std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(WhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

}  // namespace dorvane
