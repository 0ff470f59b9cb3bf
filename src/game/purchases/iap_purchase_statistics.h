// A purchase listener that keeps, in the preferences, how much the player has spent in each currency.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"
#include "game/purchases/iap_listener.h"

namespace dorvane {

struct IAPPurchase {
  std::string isoCurrencyCode;
  double accumulatedLocalizedPrice = 0;
  int count = 0;
};

/// The stored form: {"iapPurchases":[{"isoCurrencyCode":…,"accumulatedLocalizedPrice":…,"count":…}]}.
struct IAPPurchasesCollection {
  std::vector<IAPPurchase> iapPurchases;

  std::string ToJson() const;
  /// Throws JsonError for a text of another shape.
  static IAPPurchasesCollection FromJson(const std::string& text);
};

class IAPPurchaseStatistics {
 public:
  Event<> OnLifetimeRevenueChanged;

  virtual ~IAPPurchaseStatistics() = default;

  /// The stored JSON text.
  virtual std::string IAPPurchasesRaw() const = 0;
  /// Empty, with an error in the log, when the stored text is damaged.
  virtual std::vector<IAPPurchase> IAPPurchases() const = 0;
};

class IAPPurchaseStatisticsImpl : public IAPPurchaseStatistics, public IAPListener {
 public:
  std::string IAPPurchasesRaw() const override;
  std::vector<IAPPurchase> IAPPurchases() const override;

  void OnPurchaseSuccessful(const CompletedPurchase& purchase) override;
};

}  // namespace dorvane
