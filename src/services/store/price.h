// An exact amount of money, without its currency.
#pragma once

#include <cstdint>
#include <string>

#include <fmt/core.h>

namespace services {

struct Price {
  std::int64_t hundredths = 0;

  Price operator*(int factor) const { return {hundredths * factor}; }
  bool operator==(const Price&) const = default;

  double ToDouble() const { return static_cast<double>(hundredths) / 100; }
  /// Always with two decimals: "4.99", "5.00".
  std::string ToString() const { return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100); }
};

}  // namespace services
