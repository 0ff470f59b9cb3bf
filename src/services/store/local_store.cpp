/*
 * Plays a phone's store on this machine: it lists products from a price table, asks on a sheet,
 * keeps orders in the data folder and raises the outcomes as events. A purchase goes from Purchase
 * through the sheet to Pay, which saves the order and then has Deliver announce it; refusals go
 * through Refuse. Ownership is not stored as a flag: IsPaidFor works it out from the order's
 * expiry and the clock. The constructor reads the orders, but the products are listed only once
 * Start has succeeded, and until then a purchase is refused as unavailable.
 */
#include "services/store/local_store.h"

#include <chrono>

#include "engine/device/device.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"
#include "services/conditions.h"
#include "services/store/store_sheet.h"
#include "services/window/service_window.h"

namespace services {
namespace {

using engine::Json;
using engine::Use;

constexpr char OrdersFile[] = "store_receipts.json";
constexpr char PriceList[] = "services/store.json";
constexpr std::int64_t SecondsInADay = 24 * 60 * 60;

void Answer(std::function<void(bool)> answer) { Use<Conditions>().Answer(Service::Store, std::move(answer)); }

std::int64_t Now() {
  return std::chrono::floor<std::chrono::seconds>(Use<engine::Device>().Now().time_since_epoch()).count();
}

/// In the form in which a phone's store writes one. The signature only fills its place: nothing checks it.
std::string ReceiptFor(const std::string& productId, const std::string& transactionId) {
  // The order goes into the payload as text, and the payload into the receipt as text, so a reader
  // has to parse three times, once for each level.
  const std::string order = Json(Json::Fields{{"orderId", transactionId}, {"productId", productId}}).Dump();
  const Json payload = Json::Fields{
      {"json", order}, {"signature", fmt::format("signed-{:x}", std::hash<std::string>()(order))}};
  return Json(Json::Fields{{"Store", "Local"}, {"TransactionID", transactionId}, {"Payload", payload.Dump()}})
      .Dump();
}

}  // namespace

LocalStore::LocalStore() {
  Use<engine::DataFolder>().Load(OrdersFile, [this](const std::string& text) {
    const Json saved = Json::Parse(text);
    // Filled aside and moved in at the end, so an entry that throws leaves _orders as it was.
    std::map<std::string, Order> orders;
    for (const auto& [id, order] : saved.AsObject()) {
      orders[id] = {order.At("transaction").AsString(), order.At("expires").AsInt64(),
                    order.At("finished").AsBool()};
    }
    _orders = std::move(orders);
  });
}

void LocalStore::Start(const std::vector<ProductDefinition>& catalogue) {
  Answer([this, catalogue](bool worked) {
    if (!worked) return StartFailed.Raise({"PurchasingUnavailable", "The store is down"});
    List(catalogue);
    Started.Raise();
    // After Started, so listeners can look the products up before deliveries arrive. Orders for
    // products outside the catalogue are passed over.
    for (const auto& [id, listing] : _listings) {
      if (IsPaidFor(id) && !_orders.at(id).isFinished) Deliver(id);
    }
  });
}

std::optional<StoreProduct> LocalStore::FindProduct(const std::string& id) const {
  const auto listing = _listings.find(id);
  if (listing == _listings.end()) return std::nullopt;
  StoreProduct product = listing->second.product;
  // Between payment and delivery the product still shows no receipt, so the game cannot see it as
  // owned before PurchaseDelivered.
  if (IsPaidFor(id) && !_inTransit.contains(id)) {
    product.transactionId = _orders.at(id).transactionId;
    product.receipt = ReceiptFor(id, product.transactionId);
  }
  return product;
}

void LocalStore::Purchase(const std::string& id) {
  const auto product = FindProduct(id);
  if (!product || !product->availableToPurchase)
    return Refuse(id, {"ProductUnavailable", "The store does not sell this"});
  // A subscription that has run out passes here, and its new order replaces the old one. An order
  // still in transit counts as paid for and is refused.
  if (IsPaidFor(id)) return Refuse(id, {"DuplicateTransaction", "The player owns this already"});
  if (_sheet) return Refuse(id, {"ExistingPurchasePending", "Another purchase is under way"});

  const Listing& listing = _listings.at(id);
  // The exchange empties _sheet, so the next Purchase is not refused as pending.
  const auto closeSheet = [this] { window::Close(std::exchange(_sheet, {})); };
  const auto buy = [this, id, closeSheet] {
    closeSheet();
    Pay(id);
  };
  const auto cancel = [this, id, closeSheet] {
    closeSheet();
    Refuse(id, {"UserCancelled", "The player cancelled the purchase"});
  };
  _sheet = OpenStoreSheet({listing.title, product->priceText, listing.days}, buy, cancel);
}

void LocalStore::FinishPurchase(const std::string& id) {
  const auto order = _orders.find(id);
  if (order == _orders.end()) return;
  // The product stays owned; the flag only stops Start from delivering it again.
  order->second.isFinished = true;
  SaveOrders();
}

// The receipts are on this machine already, so there is nothing to bring back.
void LocalStore::RestorePurchases(engine::Callback<bool> succeeded) { Answer(succeeded); }

void LocalStore::ExpireSubscriptions() {
  // One-time purchases have 0 here and stay.
  std::erase_if(_orders, [](const auto& entry) { return entry.second.expires != 0; });
  SaveOrders();
}

void LocalStore::List(const std::vector<ProductDefinition>& catalogue) {
  const Json priceList = Use<engine::Resources>().Table(PriceList);
  for (const auto& [id, kind] : catalogue) {
    // Listed even without a price, so FindProduct knows the id but Purchase refuses it.
    Listing& listing = _listings[id] = {.product = {.id = id, .kind = kind, .currencyCode = "USD"}};
    const Json* entry = priceList.Find(id);
    if (!entry) continue;
    try {
      listing.title = entry->At("title").AsString();
      listing.days = kind == ProductKind::Subscription ? entry->At("days").AsInt() : 0;
      listing.product.price = {entry->At("cents").AsInt()};
      listing.product.priceText = "$" + listing.product.price.ToString();
      // Set last: a missing or wrong field throws before this line, and the product stays off
      // sale. An entry with 499 cents gets the text "$4.99".
      listing.product.availableToPurchase = true;
    } catch (const engine::JsonError& error) {
      engine::LogError("{}: {}: {}", PriceList, id, error.what());
    }
  }
}

void LocalStore::Pay(const std::string& id) {
  // Purchase does not ask this, so a store that begins to fail after Start still opens the sheet
  // and declines only here.
  if (Use<Conditions>().Of(Service::Store) == Condition::Failing)
    return Refuse(id, {"PaymentDeclined", "The store is down"});
  const int days = _listings.at(id).days;
  // The right side is evaluated before _orders[id] can add an entry, so with two orders on file
  // the new id ends in -3. Seven days give an expiry 604800 seconds from now, and 0 days one that
  // never comes.
  _orders[id] = {.transactionId = fmt::format("test-{}-{}", Now(), _orders.size() + 1),
                 .expires = days > 0 ? Now() + days * SecondsInADay : 0};
  // Marked and saved before the answer is asked for: if the game closes in between, the order is
  // on file as unfinished and the next Start delivers it.
  _inTransit.insert(id);
  SaveOrders();
  Answer([this, id](bool /*worked*/) { Deliver(id); });
}

void LocalStore::Deliver(const std::string& id) {
  // Must come before FindProduct, which leaves out the transaction and receipt of a product in
  // transit.
  _inTransit.erase(id);
  PurchaseDelivered.Raise(FindProduct(id).value());
}

void LocalStore::Refuse(const std::string& id, StoreFailure failure) {
  Answer([this, id, failure = std::move(failure)](bool /*worked*/) { PurchaseFailed.Raise(id, failure); });
}

bool LocalStore::IsPaidFor(const std::string& id) const {
  const auto order = _orders.find(id);
  // The second of expiry itself no longer counts as owned.
  return order != _orders.end() && (order->second.expires == 0 || Now() < order->second.expires);
}

void LocalStore::SaveOrders() const {
  Json::Fields saved;
  for (const auto& [id, order] : _orders) {
    saved[id] = Json::Fields{
        {"transaction", order.transactionId}, {"expires", order.expires}, {"finished", order.isFinished}};
  }
  Use<engine::DataFolder>().Save(OrdersFile, Json(saved).Dump());
}

}  // namespace services
