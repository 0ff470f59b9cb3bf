// Prices as the player reads them.
#pragma once

#include <string>

#include "services/store/store_service.h"

namespace dorvane::IAPExtensions {

/// "$4.99", "299 RUB", or the store's own text for any other currency.
std::string PriceText(const services::StoreProduct& product);
/// Two decimals, unless both are zero.
std::string ToBeautifulNumber(services::Price price);
std::string ToWholeNumberIfPossible(std::string number);

}  // namespace dorvane::IAPExtensions
