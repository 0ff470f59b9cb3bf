// The game's side of the store: registers the catalogue, keeps the one purchase that is under way, and tells
// its listeners of every outcome. Until the store has started nothing is owned and every request is refused.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/prelude.h"
#include "game/purchases/iap_listener.h"
#include "game/purchases/iap_products.h"
#include "game/purchases/reported_transactions.h"

namespace dorvane {

class IAP {
 public:
  using Result = std::function<void(bool)>;

  Event<> OnInitializationSuccess;
  Event<> OnInitializationFailed;
  /// A paid purchase arrived that nobody was waiting for, such as one that a restart interrupted.
  Event<IAPProduct> OnUnrequestedPurchase;

  virtual ~IAP() = default;

  virtual void Initialize() = 0;
  virtual bool IsPurchased(IAPProduct product) const = 0;
  /// `resultingAction` is told false at once when the purchase cannot start, or another is under way.
  virtual void BuyProduct(const std::string& productId, const std::string& cartType,
                          Result resultingAction) = 0;
  virtual bool IsVipSubscribe(const std::string& productId) const = 0;
  virtual bool ProductExists(const std::string& productId) const = 0;
  virtual std::optional<services::StoreProduct> TryGetProduct(IAPProduct product) const = 0;
  /// Only an iPhone restores; elsewhere the store does it unasked, and the answer is false.
  virtual void RestorePurchases(IAPProductCartType cartType, Result resultingAction) = 0;
};

class IAPProduction : public IAP, public Trackable {
 public:
  /// The listeners must outlive this.
  explicit IAPProduction(std::vector<IAPListener*> iapListeners) : _iapListeners(std::move(iapListeners)) {}

  void Initialize() override;
  bool IsPurchased(IAPProduct product) const override;
  void BuyProduct(const std::string& productId, const std::string& cartType, Result resultingAction) override;
  bool IsVipSubscribe(const std::string& productId) const override { return HasReceipt(productId); }
  bool ProductExists(const std::string& productId) const override { return Record(productId).has_value(); }
  std::optional<services::StoreProduct> TryGetProduct(IAPProduct product) const override;
  void RestorePurchases(IAPProductCartType cartType, Result resultingAction) override;

 private:
  struct PendingPurchase {
    std::string productId;
    std::string cartType;
    Result resultingCallback;
  };

  void HandleStarted();
  void HandleStartFailed(const services::StoreFailure& failure);
  void ProcessPurchase(const services::StoreProduct& product);
  void FailPurchase(const std::string& productId, const services::StoreFailure& failure);
  /// The pending purchase, when it is of this product; it is then pending no longer.
  std::optional<PendingPurchase> TakePending(const std::string& productId);
  std::optional<services::StoreProduct> Record(const std::string& productId) const;
  bool HasReceipt(const std::string& productId) const;

  std::vector<IAPListener*> _iapListeners;
  std::optional<PendingPurchase> _pending;
  ReportedTransactions _reported;
  bool _initializationSuccessful = false;
};

struct IAPFactory {
  static std::unique_ptr<IAP> Create(IAPListener& appsFlyer) {
    return std::make_unique<IAPProduction>(std::vector{&appsFlyer});
  }
};

}  // namespace dorvane
