#include "engine/text/letter_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace engine {
namespace {

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Only Turkish and Azerbaijani write a plain "i" otherwise, with a dot.
bool CapitalisesAsciiAsEnglish(const std::string& language) {
  const std::string_view code = std::string_view(language).substr(0, language.find_first_of("-_"));
  return code != "tr" && code != "az" && code != "TR" && code != "AZ";
}

}  // namespace

std::string ToUpper(std::string_view text, const std::string& language) {
  std::string upper;
  // Ids in the level tables are plain letters, and ICU's case mapping costs far more than they need.
  if (IsAscii(text) && CapitalisesAsciiAsEnglish(language)) {
    upper.resize(text.size());
    std::ranges::transform(text, upper.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return upper;
  }
  icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(language.c_str())).toUTF8String(upper);
  return upper;
}

}  // namespace engine
