// Store prices as the labels show them. A price that the store has not told is never shown as a number of its
// own making, and a product that it does not sell cannot be bought; the store may start late, or not at all.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/prelude.h"
#include "game/purchases/iap_products.h"
#include "services/store/price.h"

namespace dorvane {

class IAPManager;

/// "4,99 USD" in German, "4.99 USD" in English: the amount as the player's language writes numbers, then the
/// currency's code.
std::string PriceWithIso(services::Price price, const std::string& isoCurrencyCode);
/// A label's stand-in price until the store tells the real one, written as that would be.
inline std::string StandInPrice(services::Price price) { return PriceWithIso(price, "USD"); }

/// Calls `show` with the product's price now when the store knows it, and again when the store has started
/// late, for as long as `owner` lasts.
void FollowPrice(IAPManager& store, const Trackable& owner, IAPProduct product,
                 std::function<void(services::Price, const std::string&)> show);

/// Lets the button be pressed only while the store sells the product, from now on and once it has started.
void FollowBuyable(IAPManager& store, Button& button, IAPProduct product);

/// An offer's price and its old price, `oldPriceFactor` times as high: shown once the store knows them, and
/// absent until then.
void FollowOfferPrices(IAPManager& store, IAPProduct product, int oldPriceFactor, Label& current, Label& old);

}  // namespace dorvane
