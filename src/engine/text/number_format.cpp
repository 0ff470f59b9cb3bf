/*
 * Hands the digits to ICU as text, which pads or rounds them to the wanted decimals: "4.9" with
 * two becomes "4.90" in English.
 */
#include "engine/text/number_format.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

namespace engine {

std::string FormatDecimal(std::string_view digits, int fractionDigits, const std::string& language) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString written =
      icu::number::NumberFormatter::withLocale(icu::Locale(language.c_str()))
          .grouping(UNUM_GROUPING_OFF)
          .precision(icu::number::Precision::fixedFraction(fractionDigits))
          .formatDecimal({digits.data(), static_cast<int32_t>(digits.size())}, status)
          .toString(status);
  // ICU calls pass an earlier failure on, so one check covers the chain.
  if (U_FAILURE(status)) return std::string(digits);
  std::string text;
  return written.toUTF8String(text);
}

}  // namespace engine
