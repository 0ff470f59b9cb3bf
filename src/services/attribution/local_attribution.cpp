/*
 * Turns calls from the game into journal entries, each of which passes through LogEvent. Ad
 * revenue and purchases are dropped until StartAdRevenue and WatchPurchases have switched them on,
 * and Trace prints only with debug output on. What a real service would report back, conversion
 * data and the result of a receipt check, is raised as an event once Conditions answers.
 */
#include "services/attribution/local_attribution.h"

#include "engine/core/runtime.h"
#include "services/analytics/event_journal.h"
#include "services/conditions.h"

namespace services {

using engine::Use;

void LocalAttribution::Start() {
  LogEvent("session", {});
  // With a Silent service neither event is raised, so a listener cannot count on one of the two.
  Use<Conditions>().Answer(Service::Attribution, [this](bool worked) {
    if (worked) {
      ConversionDataReceived.Raise(R"({"af_status":"Organic"})");
    } else {
      ConversionDataFailed.Raise("The attribution service is down");
    }
  });
}

void LocalAttribution::LogEvent(const std::string& name, const EventParameters& parameters) {
  Use<EventJournal>().RecordEvent("attribution", name, parameters);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
  if (!_logsAdRevenue) return;
  EventParameters parameters{{"network", revenue.network},
                             {"mediation", revenue.mediation},
                             {"revenue", revenue.amount},
                             {"currency", revenue.currency}};
  // The details follow the four fixed entries and are not compared with them, so a detail that is
  // also named "currency" stands beside the first.
  parameters.insert(parameters.end(), revenue.details.begin(), revenue.details.end());
  LogEvent("ad_revenue", parameters);
}

void LocalAttribution::Trace(const std::string& tag, const std::string& text) {
  if (_debugOutput) engine::LogInfo("[Attribution] {}: {}", tag, text);
}

void LocalAttribution::LogPurchase(const StoreProduct& product) {
  if (!_watch) return;
  const PurchaseWatchOptions& options = *_watch;
  // Every kind other than Subscription is judged by logsOneTimePurchases.
  const bool isWanted =
      product.kind == ProductKind::Subscription ? options.logsSubscriptions : options.logsOneTimePurchases;
  if (!isWanted || !product.HasReceipt()) return;
  LogEvent("purchase_revenue", {{"product", product.id},
                                {"revenue", product.price.ToDouble()},
                                {"currency", product.currencyCode},
                                {"sandbox", options.sandbox}});
  if (!options.reportsValidation) return;
  // The purchase is in the journal by now, and a failed validation does not take it back. The id
  // is copied because the answer comes on a later frame, when the product behind the reference may
  // be gone.
  Use<Conditions>().Answer(Service::Attribution, [this, id = product.id](bool worked) {
    (worked ? PurchaseRevenueValidated : ReceiptValidationFailed).Raise(id);
  });
}

}  // namespace services
