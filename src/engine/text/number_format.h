#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A decimal number, given as digits with a full stop ("4.99", "-17.9"), written as the language with the
/// given code writes it ("4,99" in German, "4.99" in English), with exactly `fractionDigits` decimals and no
/// grouping. Digits that are no number come back as they are.
std::string FormatDecimal(std::string_view digits, int fractionDigits, const std::string& language);

}  // namespace engine
