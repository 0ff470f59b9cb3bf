/*
 * Connects the attribution service with the game's analytics in both directions. Initialize
 * subscribes to the service's signals, sets it up and starts it. Conversion data then comes back
 * through HandleConversionData, which passes it to the analytics manager and the game properties,
 * and completed purchases go out to the service from OnPurchaseSuccessful. Construct must have run
 * before conversion data arrives, as the handler uses both stored objects.
 */
#include "game/analytics/attribution.h"

#include "engine/core/json.h"
#include "game/purchases/iap_products.h"
#include "services/attribution/attribution_service.h"
#include "services/settings.h"

namespace dorvane {
namespace {

constexpr int TrackingPermissionSeconds = 60;

}  // namespace

void AppsFlyerMonoBehaviour::Construct(std::shared_ptr<GameProperties> gameProperties,
                                       const Handle<AnalyticsManager>& ferrocadeAnalytics) {
  _gameProperties = std::move(gameProperties);
  _analyticsManager = ferrocadeAnalytics;
}

void AppsFlyerMonoBehaviour::Initialize() {
  auto& attribution = Use<services::AttributionService>();
  // Subscribing comes before Start, so that a signal raised while the service starts still finds
  // its listener.
  Listen();
  attribution.Configure(Use<services::Settings>().attributionKey, "");
  attribution.WaitForTrackingPermission(TrackingPermissionSeconds);
  attribution.SetDebugOutput(false);
  attribution.WatchPurchases(
      {.sandbox = false, .logsSubscriptions = true, .logsOneTimePurchases = true, .reportsValidation = true});
  attribution.Start();
  attribution.StartAdRevenue();
}

void AppsFlyerMonoBehaviour::OnPurchaseSuccessful(const CompletedPurchase& purchase) {
  LogInfo("OnPurchaseSuccessful({},{},{},{},{})", purchase.productId, purchase.transactionId,
          purchase.isoCurrencyCode, purchase.localizedPrice.ToString(), purchase.cartType);
  const IAPProductConfiguration* row = IAPProductCollection::Find(purchase.productId);
  // A product that is not in the collection is still reported, with the value-initialized kind in
  // place of its own.
  Use<services::AttributionService>().LogPurchase({.id = purchase.productId,
                                                   .kind = row ? row->productType : services::ProductKind{},
                                                   .price = purchase.localizedPrice,
                                                   .currencyCode = purchase.isoCurrencyCode,
                                                   .transactionId = purchase.transactionId,
                                                   .receipt = purchase.receipt});
}

void AppsFlyerMonoBehaviour::Listen() {
  // The returned function keeps only the pointer to the tag and runs long after Listen has ended.
  // That works because the tags are string literals; the pointer of a temporary string would
  // dangle.
  const auto trace = [](const char* tag) {
    return [tag](const std::string& text) { Use<services::AttributionService>().Trace(tag, text); };
  };
  const auto log = [](const char* what) {
    return [what](const std::string& text) { LogInfo("{}: {}", what, text); };
  };

  auto& attribution = Use<services::AttributionService>();
  attribution.ConversionDataReceived.Subscribe(
      *this, [this](const std::string& data) { HandleConversionData(data); });
  attribution.ConversionDataFailed.Subscribe(*this, trace("ConversionDataFailed"));
  attribution.OpeningAttributed.Subscribe(*this, trace("OpeningAttributed"));
  attribution.OpeningAttributionFailed.Subscribe(*this, trace("OpeningAttributionFailed"));
  attribution.PurchaseRevenueValidated.Subscribe(*this, log("Purchase revenue validated"));
  attribution.ReceiptValidated.Subscribe(*this, log("Purchase validated"));
  attribution.ReceiptValidationFailed.Subscribe(*this, log("Purchase could not be validated"));
}

void AppsFlyerMonoBehaviour::HandleConversionData(const std::string& conversionData) {
  // Conversion data can come again on later launches. Once the flag is set, it is ignored, and the
  // first values stay.
  if (_gameProperties->InstallReferrerSet()) return;
  Use<services::AttributionService>().Trace("ConversionData", conversionData);
  const Json data = Json::ParseOrNull(conversionData);
  // Text that can't be parsed gives a null value and ends here, before the flag is set, so a later
  // delivery can still be used.
  if (!data.IsObject()) return;

  // Empty fields are skipped and overwrite nothing. With only af_status "Organic", "AF Status" is
  // sent, while source and campaign are left alone.
  if (const std::string status = data.TextAt("af_status"); !status.empty()) {
    _analyticsManager->DistributeOnceUserProperties("AF Status", status);
  }
  if (const std::string source = data.TextAt("media_source"); !source.empty()) {
    _analyticsManager->DistributeOnceUserProperties("Media Source", source);
    _gameProperties->SetUtmAdNetwork(source);
  }
  if (const std::string campaign = data.TextAt("campaign"); !campaign.empty()) {
    _analyticsManager->DistributeOnceUserProperties("AF Campaign", campaign);
    _gameProperties->SetUtmCampaignName(campaign);
  }
  // Set last, and for any JSON object, even one in which none of the three fields was found.
  _gameProperties->SetInstallReferrerSet(true);
}

}  // namespace dorvane
