// The six products that the game sells for money.
#pragma once

#include <array>
#include <string_view>

#include "services/store/store_service.h"

namespace dorvane {

enum class IAPProduct { NoAds, VipSub, VipSubMonth, NoAdsBundle, NoAdsSpecialOffer, NoAdsSpecialOfferSale };

/// Where a purchase starts.
enum class IAPProductCartType { SubscriptionScreen, SettingsScreen, SpecialOfferScreen, StartScreen };

enum class IAPBusinessItemType { NoAds, Subscription, SpecialOffer };

std::string_view ToString(IAPProduct product);
std::string_view ToString(IAPProductCartType cartType);

struct IAPProductConfiguration {
  /// What the store calls the product.
  std::string_view id;
  IAPProduct iapProduct;
  services::ProductKind productType;
  IAPBusinessItemType iapBusinessItemType;
};

struct IAPProductCollection {
  static const std::array<IAPProductConfiguration, 6> IAPProducts;

  /// Null for an id outside the catalogue.
  static const IAPProductConfiguration* Find(std::string_view id);
};

const IAPProductConfiguration& ToIAPProductConfiguration(IAPProduct product);
/// Throws for an id outside the catalogue.
const IAPProductConfiguration& ToIAPProductConfiguration(std::string_view id);

}  // namespace dorvane
