// An observer of what happens at the store. It overrides what it cares about.
#pragma once

#include <string>

#include "services/store/price.h"

namespace dorvane {

struct CompletedPurchase {
  std::string productId;
  std::string transactionId;
  std::string isoCurrencyCode;
  services::Price localizedPrice;
  /// Empty when nobody was waiting for the purchase.
  std::string cartType;
  /// Proof of payment: keep both out of logs and events.
  std::string receipt;
  std::string signature;
};

class IAPListener {
 public:
  virtual ~IAPListener() = default;

  virtual void OnPurchaseSuccessful(const CompletedPurchase& /*purchase*/) {}
  virtual void OnPurchaseFailed(const std::string& /*productId*/, const std::string& /*failureReason*/,
                                const std::string& /*failureReasonMessage*/) {}
  virtual void OnRestoreSuccessful() {}
  virtual void OnRestoreFailed() {}
  virtual void OnInitializationSuccess() {}
  virtual void OnInitializationFailed(const std::string& /*reason*/) {}
};

}  // namespace dorvane
