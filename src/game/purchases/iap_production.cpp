/*
 * Turns the store service's events into calls to the listeners and to the one waiting buyer.
 * Initialize subscribes and starts the store with the catalogue; BuyProduct then parks the buyer's
 * callback in _pending, and a delivery or failure with the same product id takes it out and
 * answers it. Product lookups go through Record, which finds nothing until HandleStarted sets the
 * flag. A valid delivery without a matching buyer is announced through OnUnrequestedPurchase
 * instead.
 */
#include "game/purchases/iap_production.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/device/device.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {
namespace {

/// A store receipt. Any field that a text lacks is empty.
struct Receipt {
  std::string Store, TransactionID, Payload;

  static Receipt Read(const std::string& text) {
    const Json receipt = Json::ParseOrNull(text);
    return {receipt.TextAt("Store"), receipt.TextAt("TransactionID"), receipt.TextAt("Payload")};
  }
};

/// What a receipt's payload holds.
struct PayloadAndroid {
  std::string json, signature;

  static PayloadAndroid Read(const std::string& text) {
    const Json payload = Json::ParseOrNull(text);
    return {payload.TextAt("json"), payload.TextAt("signature")};
  }
};

// The receipt is JSON whose Payload is itself JSON text, so it is unwrapped in two steps: a
// Payload of {"json":"J","signature":"S"} gives receipt J and signature S. When either layer is
// not JSON, both stay empty, while the other fields still come from the product.
CompletedPurchase Describe(const services::StoreProduct& product, const std::string& cartType) {
  PayloadAndroid payload = PayloadAndroid::Read(Receipt::Read(product.receipt).Payload);
  return {.productId = product.id,
          .transactionId = product.transactionId,
          .isoCurrencyCode = product.currencyCode,
          .localizedPrice = product.price,
          .cartType = cartType,
          .receipt = std::move(payload.json),
          .signature = std::move(payload.signature)};
}

}  // namespace

// The saved transactions are loaded and the handlers subscribed before the store starts, since a
// delivery may follow at once: without the record an old payment would be reported again, and
// without the handler it would be missed.
void IAPProduction::Initialize() {
  _reported.Load();
  auto& store = Use<services::StoreService>();
  store.Started.Subscribe(*this, [this] { HandleStarted(); });
  store.StartFailed.Subscribe(*this, [this](const auto& failure) { HandleStartFailed(failure); });
  store.PurchaseDelivered.Subscribe(*this, [this](const auto& product) { ProcessPurchase(product); });
  store.PurchaseFailed.Subscribe(*this,
                                 [this](const auto& id, const auto& failure) { FailPurchase(id, failure); });

  std::vector<services::ProductDefinition> catalogue;
  catalogue.reserve(IAPProductCollection::IAPProducts.size());
  for (const auto& row : IAPProductCollection::IAPProducts)
    catalogue.push_back({std::string(row.id), row.productType});
  store.Start(catalogue);
}

bool IAPProduction::IsPurchased(IAPProduct product) const {
  return HasReceipt(std::string(ToIAPProductConfiguration(product).id));
}

void IAPProduction::BuyProduct(const std::string& productId, const std::string& cartType,
                               Result resultingAction) {
  const auto record = Record(productId);
  if (_pending || !record || !record->availableToPurchase) {
    resultingAction(false);
    return;
  }
  // Stored before the request goes out, so that an answer arriving during the call finds its
  // buyer.
  _pending = {productId, cartType, std::move(resultingAction)};
  Use<services::StoreService>().Purchase(productId);
}

// An empty result is normal before the start. Afterwards it means that the store lacks a catalogue
// product, which goes to LogAndCrash.
std::optional<services::StoreProduct> IAPProduction::TryGetProduct(IAPProduct product) const {
  auto record = Record(std::string(ToIAPProductConfiguration(product).id));
  if (_initializationSuccessful && !record) {
    UtilsDorvane::LogAndCrash(fmt::format("Product with id: {} does not exist.", ToString(product)));
  }
  return record;
}

void IAPProduction::RestorePurchases(IAPProductCartType /*cartType*/, Result resultingAction) {
  if (!_initializationSuccessful || Use<Device>().Platform() != DevicePlatform::IPhone) {
    resultingAction(false);
    return;
  }
  Use<services::StoreService>().RestorePurchases({*this, [this, resultingAction](bool restored) {
                                                    resultingAction(restored);
                                                    for (IAPListener* listener : _iapListeners)
                                                      restored ? listener->OnRestoreSuccessful()
                                                               : listener->OnRestoreFailed();
                                                  }});
}

void IAPProduction::HandleStarted() {
  // Set before anyone is told, because a listener may query products at once and Record finds none
  // while this is false.
  _initializationSuccessful = true;
  for (IAPListener* listener : _iapListeners) listener->OnInitializationSuccess();
  OnInitializationSuccess.Raise();
}

void IAPProduction::HandleStartFailed(const services::StoreFailure& failure) {
  _initializationSuccessful = false;
  const std::string reason = fmt::format("{}. Message: \"{}\"", failure.reason, failure.message);
  for (IAPListener* listener : _iapListeners) listener->OnInitializationFailed(reason);
  OnInitializationFailed.Raise();
}

void IAPProduction::ProcessPurchase(const services::StoreProduct& product) {
  const IAPProductConfiguration* row = IAPProductCollection::Find(product.id);
  if (row && product.HasReceipt()) {
    // Taken out before any callback runs, so the slot is already free if the buyer starts another
    // purchase from the answer.
    const auto pending = TakePending(product.id);
    const CompletedPurchase purchase = Describe(product, pending ? pending->cartType : "");
    // Only the listeners are spared a repeat. If transaction T1 arrives for a waiting buyer and
    // later arrives again, the listeners hear of it once, the buyer gets true, and the second
    // delivery still raises OnUnrequestedPurchase.
    if (_reported.Add(product.transactionId)) {
      for (IAPListener* listener : _iapListeners) listener->OnPurchaseSuccessful(purchase);
    }
    if (pending) {
      pending->resultingCallback(true);
    } else {
      OnUnrequestedPurchase.Raise(row->iapProduct);
    }
  } else {
    FailPurchase(product.id, {"SignatureInvalid", ""});
  }
  // Comes last, once the outcome has been handed on, and applies to refused deliveries too.
  Use<services::StoreService>().FinishPurchase(product.id);
}

void IAPProduction::FailPurchase(const std::string& productId, const services::StoreFailure& failure) {
  const auto pending = TakePending(productId);
  for (IAPListener* listener : _iapListeners)
    listener->OnPurchaseFailed(productId, failure.reason, failure.message);
  if (pending) pending->resultingCallback(false);
}

// An answer for another product returns nothing and leaves the waiting purchase in place. The
// exchange matters because an optional that is only moved from still counts as holding a value,
// and BuyProduct would go on refusing.
std::optional<IAPProduction::PendingPurchase> IAPProduction::TakePending(const std::string& productId) {
  if (!_pending || _pending->productId != productId) return std::nullopt;
  return std::exchange(_pending, std::nullopt);
}

std::optional<services::StoreProduct> IAPProduction::Record(const std::string& productId) const {
  if (!_initializationSuccessful) return std::nullopt;
  return Use<services::StoreService>().FindProduct(productId);
}

bool IAPProduction::HasReceipt(const std::string& productId) const {
  const auto record = Record(productId);
  return record && record->HasReceipt();
}

}  // namespace dorvane
