/*
 * Turns each paid advert into one AdImpressionData and hands it on. AdImpressionsImpl listens for
 * paid revenue on the types in AllAdTypes, adds the amount to the game properties and raises
 * OnImpressionDataReadyEvent. Each sender subscribes to that event in its own Initialize, and its
 * Send rewrites the data under the names that its service uses.
 */
#include "game/ads/ad_impressions.h"

#include "services/analytics/analytics_services.h"
#include "services/attribution/attribution_service.h"

namespace dorvane {

void AdImpressionsImpl::Initialize() {
  for (const AdType type : services::AllAdTypes) {
    // The handler remembers the type it was subscribed for, and Report copies that into the
    // impression.
    Use<services::AdService>().Events(type).RevenuePaid.Subscribe(
        *this, [this, type](const services::AdInfo& advert) { Report(type, advert); });
  }
}

void AdImpressionsImpl::Dispose() {
  for (const AdType type : services::AllAdTypes) Use<services::AdService>().Events(type).Unsubscribe(*this);
}

void AdImpressionsImpl::Report(AdType type, const services::AdInfo& advert) {
  // The total is updated before the event is raised, so it already counts this advert when the
  // senders run. The amount is narrowed to a float for the total, while the event carries it as a
  // double.
  _gameProperties->SetAdRevenueAmount(_gameProperties->AdRevenueAmount() +
                                      static_cast<float>(advert.revenue));
  // The currency is a constant and is not read from the advert, so the revenue is taken to be in
  // US dollars.
  OnImpressionDataReadyEvent.Raise({.Revenue = advert.revenue,
                                    .AdRevenueCurrency = "USD",
                                    .Country = Use<services::AdService>().CountryCode(),
                                    .NetworkName = advert.networkName,
                                    .AdUnitId = advert.unitId,
                                    .Format = advert.format,
                                    .Placement = advert.placement,
                                    .NetworkPlacement = advert.networkPlacement,
                                    .CreativeID = advert.creativeId,
                                    .RevenuePrecision = advert.revenuePrecision,
                                    .AdType = type});
}

void AppsFlyerImpressionSender::Send(const AdImpressionData& impression) {
  // The network's name goes out twice, as the network and as the detail "ad_source". The mediation
  // name is asked of the advert service, since the impression does not carry it.
  Use<services::AttributionService>().LogAdRevenue({.network = impression.NetworkName,
                                                    .mediation = Use<services::AdService>().Name(),
                                                    .amount = impression.Revenue,
                                                    .currency = impression.AdRevenueCurrency,
                                                    .details = {{"ad_source", impression.NetworkName},
                                                                {"ad_unit_name", impression.AdUnitId},
                                                                {"ad_format", impression.Format}}});
}

void GoogleAdsImpressionSenderImpl::Send(const AdImpressionData& impression) {
  // Google Analytics knows "ad_impression" and the names from "ad_platform" to "currency", so
  // renaming one would lose it from the advert revenue reports. The two placement names are
  // additions to that set.
  Use<services::PlatformAnalytics>().LogEvent("ad_impression",
                                              {{"ad_platform", Use<services::AdService>().Name()},
                                               {"ad_source", impression.NetworkName},
                                               {"ad_unit_name", impression.AdUnitId},
                                               {"ad_format", impression.Format},
                                               {"value", impression.Revenue},
                                               {"currency", impression.AdRevenueCurrency},
                                               {"ad_placement", impression.Placement},
                                               {"ad_network_placement", impression.NetworkPlacement}});
}

}  // namespace dorvane
