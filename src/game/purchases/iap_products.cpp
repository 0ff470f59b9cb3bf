/*
 * Holds the catalogue as one fixed table and finds its rows by store id or by enum value. An id
 * may be unknown, so Find answers null and the id conversion throws, while the enum conversion
 * relies on the table being complete.
 */
#include "game/purchases/iap_products.h"

#include <algorithm>
#include <stdexcept>

namespace dorvane {

// A new product needs a row here, an enum value, and a name at the matching position in ToString.
const std::array<IAPProductConfiguration, 6> IAPProductCollection::IAPProducts = [] {
  using enum IAPProduct;
  using enum services::ProductKind;
  using Item = IAPBusinessItemType;
  return std::array<IAPProductConfiguration, 6>{{
      {"dorvane_noads", NoAds, NonConsumable, Item::NoAds},
      {"dorvane_vip", VipSub, Subscription, Item::Subscription},
      {"dorvane_vip_month", VipSubMonth, Subscription, Item::Subscription},
      {"dorvane_no.ads.bundle", NoAdsBundle, NonConsumable, Item::SpecialOffer},
      {"dorvane_no.ads.bundle.special.offer", NoAdsSpecialOffer, NonConsumable, Item::SpecialOffer},
      {"dorvane_no.ads.bundle.special.offer.sale", NoAdsSpecialOfferSale, NonConsumable, Item::SpecialOffer},
  }};
}();

const IAPProductConfiguration* IAPProductCollection::Find(std::string_view id) {
  const auto* row = std::ranges::find(IAPProducts, id, &IAPProductConfiguration::id);
  return row == IAPProducts.end() ? nullptr : row;
}

// The enum value is the index, so the names must keep the enum's order: VipSubMonth is 2 and picks
// the third name. A value past the end throws std::out_of_range.
std::string_view ToString(IAPProduct product) {
  constexpr std::array Names{
      "NoAds", "VipSub", "VipSubMonth", "NoAdsBundle", "NoAdsSpecialOffer", "NoAdsSpecialOfferSale"};
  return Names.at(static_cast<size_t>(product));
}

std::string_view ToString(IAPProductCartType cartType) {
  constexpr std::array Names{"SubscriptionScreen", "SettingsScreen", "SpecialOfferScreen", "StartScreen"};
  return Names.at(static_cast<size_t>(cartType));
}

// The search result is dereferenced unchecked, so each IAPProduct value must have a row in the
// table.
const IAPProductConfiguration& ToIAPProductConfiguration(IAPProduct product) {
  return *std::ranges::find(IAPProductCollection::IAPProducts, product, &IAPProductConfiguration::iapProduct);
}

const IAPProductConfiguration& ToIAPProductConfiguration(std::string_view id) {
  const IAPProductConfiguration* row = IAPProductCollection::Find(id);
  if (!row) throw std::invalid_argument(fmt::format("\"{}\" is not a product of the catalogue", id));
  return *row;
}

}  // namespace dorvane
