// Buying for money, and asking what is owned. What a product grants is up to the screen that sells it.
//
// Nothing is owned and no price is known until the store has started, some frames or seconds after the
// launch.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "game/analytics/attribution.h"
#include "game/prelude.h"
#include "game/purchases/iap_production.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class IAPManager : public Component {
 public:
  /// Follows the buyer's own callback. Also raised for a paid purchase that nobody was waiting for.
  Event<IAPProduct> OnProductPurchased;
  Event<> OnProductsRestored;
  /// The store has started, so the queries below now tell the truth.
  Event<> OnOwnershipKnown;

  /// `resultingAction` is told the outcome once.
  virtual void BuyProduct(IAPProduct iapProduct, IAPProductCartType iapProductCartType,
                          Callback<bool> resultingAction) = 0;
  virtual void RestorePurchases(IAPProductCartType iapProductCartType, Callback<bool> resultingAction) = 0;

  /// Whether the store has started in this launch, so that what it does not own is not owned.
  virtual bool IsOwnershipKnown() const = 0;
  virtual bool IsPurchased(IAPProduct iapProduct) const = 0;
  virtual bool IsSubscribed() const = 0;
  /// Every product includes the removal of adverts.
  virtual bool IsNoAdsPurchased() const = 0;
  virtual bool ProductExists(IAPProduct iapProduct) const = 0;

  // Each calls its action at once when the price is known, and otherwise never.
  virtual void GetPrice(IAPProduct iapProduct, const std::function<void(float)>& action) const = 0;
  virtual void TryGetLocalizedPrice(IAPProduct iapProduct,
                                    const std::function<void(const std::string&)>& action) const = 0;
  virtual void TryGetLocalizedPriceWithIso(
      IAPProduct iapProduct,
      const std::function<void(services::Price, const std::string&)>& action) const = 0;
};

class IAPManagerMono : public IAPManager, public SingletonInitialization {
 public:
  void Construct(const Handle<AppsFlyerMonoBehaviour>& appsFlyer) { _appsFlyer = appsFlyer; }
  void Initialize() override;

  void BuyProduct(IAPProduct iapProduct, IAPProductCartType iapProductCartType,
                  Callback<bool> resultingAction) override;
  void RestorePurchases(IAPProductCartType iapProductCartType, Callback<bool> resultingAction) override;

  bool IsOwnershipKnown() const override { return _ownershipKnown; }
  bool IsPurchased(IAPProduct iapProduct) const override { return _iap->IsPurchased(iapProduct); }
  bool IsSubscribed() const override;
  bool IsNoAdsPurchased() const override;
  bool ProductExists(IAPProduct iapProduct) const override;

  void GetPrice(IAPProduct iapProduct, const std::function<void(float)>& action) const override;
  void TryGetLocalizedPrice(IAPProduct iapProduct,
                            const std::function<void(const std::string&)>& action) const override;
  void TryGetLocalizedPriceWithIso(
      IAPProduct iapProduct,
      const std::function<void(services::Price, const std::string&)>& action) const override;

 private:
  /// Calls `action` with the product's price text, price and currency, when the store knows the product.
  void TryGetLocalizedPriceInternal(
      IAPProduct iapProduct,
      const std::function<void(const std::string&, services::Price, const std::string&)>& action) const;

  std::unique_ptr<IAP> _iap;
  Handle<AppsFlyerMonoBehaviour> _appsFlyer;
  bool _ownershipKnown = false;
};

}  // namespace dorvane
