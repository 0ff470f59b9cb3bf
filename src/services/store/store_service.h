// Sells products and remembers who owns them. Nothing happens inside a call: every outcome is an event of a
// later frame. A paid purchase is delivered again at every start until it has been finished.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "services/store/price.h"

namespace services {

enum class ProductKind { NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductKind kind = ProductKind::NonConsumable;
};

struct StoreProduct {
  std::string id;
  ProductKind kind = ProductKind::NonConsumable;
  bool availableToPurchase = false;
  Price price;
  std::string currencyCode;
  /// The price as the store itself would write it.
  std::string priceText;
  std::string transactionId;
  /// Empty unless the product is owned now. Proof of payment: keep it out of logs and events.
  std::string receipt;

  bool HasReceipt() const { return !receipt.empty(); }
};

struct StoreFailure {
  /// One word, such as "UserCancelled".
  std::string reason;
  std::string message;
};

class StoreService : public engine::Trackable {
 public:
  engine::Event<> Started;
  engine::Event<const StoreFailure&> StartFailed;
  engine::Event<const StoreProduct&> PurchaseDelivered;
  engine::Event<const std::string&, const StoreFailure&> PurchaseFailed;

  virtual void Start(const std::vector<ProductDefinition>& catalogue) = 0;
  /// Nothing before the store has started, or for an id outside the catalogue.
  virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
  virtual void Purchase(const std::string& id) = 0;
  virtual void FinishPurchase(const std::string& id) = 0;
  virtual void RestorePurchases(engine::Callback<bool> succeeded) = 0;
};

}  // namespace services
