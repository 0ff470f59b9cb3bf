#include "engine/text/letter_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {

std::string ToUpper(std::string_view text, const std::string& language) {
  std::string upper;
  icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(language.c_str())).toUTF8String(upper);
  return upper;
}

}  // namespace engine
