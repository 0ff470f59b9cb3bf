/*
 * Writes store prices as text and keeps labels and buttons in step with a store that may start
 * late. The Follow functions ask the store once at the call and again whenever OnOwnershipKnown is
 * raised, through a subscription held for the label or button. FollowOfferPrices builds on
 * FollowPrice and reveals its labels only from the callback.
 */
#include "game/purchases/store_price.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/text/number_format.h"
#include "game/purchases/iap_manager.h"

namespace dorvane {

std::string PriceWithIso(services::Price price, const std::string& isoCurrencyCode) {
  constexpr int Cents = 2;
  return fmt::format("{} {}", FormatDecimal(price.ToString(), Cents, Use<Device>().LanguageCode()),
                     isoCurrencyCode);
}

void FollowPrice(IAPManager& store, const Trackable& owner, IAPProduct product,
                 std::function<void(services::Price, const std::string&)> show) {
  // `show` is copied for this call and moved into the subscription only afterwards, so this line
  // has to stay first.
  store.TryGetLocalizedPriceWithIso(product, show);
  store.OnOwnershipKnown.Subscribe(
      owner, [&store, product, show = std::move(show)] { store.TryGetLocalizedPriceWithIso(product, show); });
}

void FollowBuyable(IAPManager& store, Button& button, IAPProduct product) {
  // Lets the same button be given another product; otherwise the old product's handler would go on
  // setting `interactable` too.
  store.OnOwnershipKnown.Unsubscribe(button);
  button.interactable = store.ProductExists(product);
  store.OnOwnershipKnown.Subscribe(
      button, [&store, &button, product] { button.interactable = store.ProductExists(product); });
}

void FollowOfferPrices(IAPManager& store, IAPProduct product, int oldPriceFactor, Label& current,
                       Label& old) {
  // FollowPrice only adds subscriptions, so a label used for a second offer must drop the first,
  // or both products would write to it.
  store.OnOwnershipKnown.Unsubscribe(current);
  current.Owner().SetActive(false);
  old.Owner().SetActive(false);
  FollowPrice(store, current, product,
              [&current, &old, oldPriceFactor](services::Price price, const std::string& iso) {
                current.SetText(PriceWithIso(price, iso));
                // With a price of 4.99 and a factor of 2, the old price reads 9.98.
                old.SetText(PriceWithIso(price * oldPriceFactor, iso));
                current.Owner().SetActive(true);
                old.Owner().SetActive(true);
              });
}

}  // namespace dorvane
