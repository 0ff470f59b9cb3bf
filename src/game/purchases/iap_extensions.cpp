/*
 * Chooses how a price is written by its currency code, and drops the cents from a whole amount.
 */
#include "game/purchases/iap_extensions.h"

namespace dorvane::IAPExtensions {

std::string PriceText(const services::StoreProduct& product) {
  if (product.currencyCode == "USD") return "$" + ToBeautifulNumber(product.price);
  if (product.currencyCode == "RUB") return ToBeautifulNumber(product.price) + " RUB";
  return product.priceText;
}

std::string ToBeautifulNumber(services::Price price) { return ToWholeNumberIfPossible(price.ToString()); }

std::string ToWholeNumberIfPossible(std::string number) {
  constexpr std::string_view NoCents = ".00";
  // "5.00" becomes "5", while "4.99" stays. The search resumes at the cut, where the following
  // text has moved.
  for (size_t at = number.find(NoCents); at != std::string::npos; at = number.find(NoCents, at))
    number.erase(at, NoCents.size());
  return number;
}

}  // namespace dorvane::IAPExtensions
