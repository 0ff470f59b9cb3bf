// A store that takes no money. It asks on a sheet, keeps its receipts in the data folder, and lets a
// subscription run out by the clock. What it sells, and for how much, is in assets/services/store.json.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/scene/object.h"
#include "services/store/store_service.h"

namespace services {

class LocalStore : public StoreService {
 public:
  LocalStore();

  void Start(const std::vector<ProductDefinition>& catalogue) override;
  std::optional<StoreProduct> FindProduct(const std::string& id) const override;
  void Purchase(const std::string& id) override;
  void FinishPurchase(const std::string& id) override;
  void RestorePurchases(engine::Callback<bool> succeeded) override;

  /// Ends every subscription now.
  void ExpireSubscriptions();

 private:
  struct Listing {
    StoreProduct product;
    std::string title;
    int days = 0;
  };

  struct Order {
    std::string transactionId;
    /// In seconds since 1970; 0 for never.
    std::int64_t expires = 0;
    bool isFinished = false;
  };

  void List(const std::vector<ProductDefinition>& catalogue);
  void Pay(const std::string& id);
  void Deliver(const std::string& id);
  void Refuse(const std::string& id, StoreFailure failure);
  bool IsPaidFor(const std::string& id) const;
  void SaveOrders() const;

  std::map<std::string, Listing> _listings;
  /// The latest order of each product.
  std::map<std::string, Order> _orders;
  /// Paid for in this launch, but the game has not been told yet.
  std::set<std::string> _inTransit;
  engine::Handle<engine::Object> _sheet;
};

}  // namespace services
