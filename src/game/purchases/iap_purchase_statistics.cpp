/*
 * Accumulates successful purchases into one total per currency, stored together as a single JSON
 * text. Nothing is cached: a read parses the preference anew, and a purchase reads the whole list,
 * changes one entry and writes everything back.
 */
#include "game/purchases/iap_purchase_statistics.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/storage/preferences.h"

namespace dorvane {
namespace {

constexpr char StatisticsKey[] = "iap_purchases_statistics";

}  // namespace

std::string IAPPurchasesCollection::ToJson() const {
  Json::Array entries;
  for (const IAPPurchase& purchase : iapPurchases) {
    entries.push_back(Json::Fields{{"isoCurrencyCode", purchase.isoCurrencyCode},
                                   {"accumulatedLocalizedPrice", purchase.accumulatedLocalizedPrice},
                                   {"count", purchase.count}});
  }
  return Json(Json::Fields{{"iapPurchases", entries}}).Dump();
}

IAPPurchasesCollection IAPPurchasesCollection::FromJson(const std::string& text) {
  const Json collection = Json::Parse(text);
  IAPPurchasesCollection purchases;
  for (const Json& entry : collection.At("iapPurchases").AsArray()) {
    purchases.iapPurchases.push_back({entry.At("isoCurrencyCode").AsString(),
                                      entry.At("accumulatedLocalizedPrice").AsDouble(),
                                      entry.At("count").AsInt()});
  }
  return purchases;
}

// With nothing stored it returns the JSON of an empty collection, so that readers have text they
// can parse before the first purchase.
std::string IAPPurchaseStatisticsImpl::IAPPurchasesRaw() const {
  const std::string text = Use<Preferences>().GetString(StatisticsKey, "");
  return text.empty() ? IAPPurchasesCollection().ToJson() : text;
}

std::vector<IAPPurchase> IAPPurchaseStatisticsImpl::IAPPurchases() const {
  const std::string text = IAPPurchasesRaw();
  try {
    return IAPPurchasesCollection::FromJson(text).iapPurchases;
  } catch (const JsonError&) {
    LogError("JSON could not be parsed. JSON: {}", text);
    return {};
  }
}

// Amounts in different currencies are never summed. After purchases of 1.99 EUR and 4.99 EUR the
// EUR entry holds 6.98 with a count of 2, and a first USD purchase adds an entry of its own. When
// the stored text is damaged the list starts empty, and the write below replaces that text.
void IAPPurchaseStatisticsImpl::OnPurchaseSuccessful(const CompletedPurchase& purchase) {
  std::vector<IAPPurchase> purchases = IAPPurchases();
  auto entry = std::ranges::find(purchases, purchase.isoCurrencyCode, &IAPPurchase::isoCurrencyCode);
  // Inserting may reallocate the vector, so the iterator it returns must replace the old one.
  if (entry == purchases.end()) entry = purchases.insert(entry, {purchase.isoCurrencyCode});
  entry->accumulatedLocalizedPrice += purchase.localizedPrice.ToDouble();
  ++entry->count;

  Use<Preferences>().SetString(StatisticsKey, IAPPurchasesCollection{std::move(purchases)}.ToJson());
  // Raised after the write, so that a subscriber who reads the statistics gets the new total.
  OnLifetimeRevenueChanged.Raise();
}

}  // namespace dorvane
