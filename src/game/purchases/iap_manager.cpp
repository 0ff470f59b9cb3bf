/*
 * Passes purchases, restores and price queries to the store object made in Initialize, which must
 * therefore run before them. The outcome of a purchase or restore goes to the requester's own
 * callback, whether it succeeded or not, and then, on success alone, to an event for other
 * listeners.
 */
#include "game/purchases/iap_manager.h"

#include "game/purchases/iap_extensions.h"

namespace dorvane {

void IAPManagerMono::Initialize() {
  _iap = IAPFactory::Create(*_appsFlyer);
  // The subscriptions come before the store is initialized, so that an event raised during that
  // call is not missed.
  _iap->OnInitializationSuccess.Subscribe(*this, [this] {
    // Set before the event, so that it already holds when the listeners run.
    _ownershipKnown = true;
    OnOwnershipKnown.Raise();
  });
  // An unrequested purchase has no callback to answer, so it goes straight to the event that
  // requested ones raise.
  _iap->OnUnrequestedPurchase.Subscribe(*this,
                                        [this](IAPProduct product) { OnProductPurchased.Raise(product); });
  _iap->Initialize();
}

void IAPManagerMono::BuyProduct(IAPProduct iapProduct, IAPProductCartType iapProductCartType,
                                Callback<bool> resultingAction) {
  const std::string id(ToIAPProductConfiguration(iapProduct).id);
  _iap->BuyProduct(id, std::string(ToString(iapProductCartType)),
                   [this, iapProduct, resultingAction](bool bought) {
                     // The buyer's callback runs first, so its work is done before the listeners
                     // hear of the purchase.
                     resultingAction(bought);
                     if (bought) OnProductPurchased.Raise(iapProduct);
                   });
}

void IAPManagerMono::RestorePurchases(IAPProductCartType iapProductCartType, Callback<bool> resultingAction) {
  _iap->RestorePurchases(iapProductCartType, [this, resultingAction](bool restored) {
    resultingAction(restored);
    if (restored) OnProductsRestored.Raise();
  });
}

bool IAPManagerMono::IsSubscribed() const {
  return IsPurchased(IAPProduct::VipSub) || IsPurchased(IAPProduct::VipSubMonth);
}

bool IAPManagerMono::IsNoAdsPurchased() const {
  // Either subscription or one of the four No-Ads products is enough.
  return IsSubscribed() || IsPurchased(IAPProduct::NoAds) || IsPurchased(IAPProduct::NoAdsBundle) ||
         IsPurchased(IAPProduct::NoAdsSpecialOffer) || IsPurchased(IAPProduct::NoAdsSpecialOfferSale);
}

bool IAPManagerMono::ProductExists(IAPProduct iapProduct) const {
  return _iap->ProductExists(std::string(ToIAPProductConfiguration(iapProduct).id));
}

void IAPManagerMono::TryGetLocalizedPriceInternal(
    IAPProduct iapProduct,
    const std::function<void(const std::string&, services::Price, const std::string&)>& action) const {
  const auto record = _iap->TryGetProduct(iapProduct);
  // Without a product record the action is not called at all, so a caller must not count on an
  // answer.
  if (record) action(IAPExtensions::PriceText(*record), record->price, record->currencyCode);
}

void IAPManagerMono::GetPrice(IAPProduct iapProduct, const std::function<void(float)>& action) const {
  // Calling an empty std::function would throw std::bad_function_call.
  if (!action) return;
  // The lambda can hold the action by reference because it is called, if at all, before this call
  // returns.
  TryGetLocalizedPriceInternal(iapProduct,
                               [&action](const std::string&, services::Price price, const std::string&) {
                                 action(static_cast<float>(price.ToDouble()));
                               });
}

void IAPManagerMono::TryGetLocalizedPrice(IAPProduct iapProduct,
                                          const std::function<void(const std::string&)>& action) const {
  if (!action) return;
  TryGetLocalizedPriceInternal(
      iapProduct, [&action](const std::string& text, services::Price, const std::string&) { action(text); });
}

void IAPManagerMono::TryGetLocalizedPriceWithIso(
    IAPProduct iapProduct, const std::function<void(services::Price, const std::string&)>& action) const {
  if (!action) return;
  TryGetLocalizedPriceInternal(
      iapProduct, [&action](const std::string&, services::Price price, const std::string& isoCurrencyCode) {
        action(price, isoCurrencyCode);
      });
}

}  // namespace dorvane
