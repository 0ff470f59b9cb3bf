#pragma once

#include <string>
#include <string_view>

namespace engine {

/// UTF-8 text in capitals, by the rules of the language with the given code ("de", "tr", ...).
std::string ToUpper(std::string_view text, const std::string& language = "en");

}  // namespace engine
