/*
 * Binds each service interface to the class that plays its part on this machine, so that callers
 * need to know only the interface. Several of these classes load saved files or subscribe to the
 * device in their constructors, and so need the storage and the device to be there first.
 */
#include "services/local_services.h"

#include "engine/device/device.h"
#include "services/ads/local_ads.h"
#include "services/analytics/local_analytics.h"
#include "services/attribution/local_attribution.h"
#include "services/consent/local_consent.h"
#include "services/http/curl_http_client.h"
#include "services/platform/local_platform.h"
#include "services/push/local_push.h"
#include "services/remote_config/local_remote_config.h"
#include "services/review/local_review.h"
#include "services/settings.h"
#include "services/social/local_social.h"
#include "services/store/local_store.h"

namespace services {

void InstallLocalServices(engine::Runtime& runtime) {
  // The setting can only take the device offline; when it is true, the device stays as it was. The
  // HTTP client and the remote configuration ask the device at each request, not this setting.
  if (!engine::Use<Settings>().online) engine::Use<engine::Device>().SetOnline(false);
  runtime.Install<HttpClient, CurlHttpClient>();
  runtime.Install<PlatformServices, LocalPlatform>();
  runtime.Install<RemoteConfigService, LocalRemoteConfig>();
  runtime.Install<ProductAnalytics, LocalProductAnalytics>();
  runtime.Install<PlatformAnalytics, LocalPlatformAnalytics>();
  runtime.Install<AttributionService, LocalAttribution>();
  runtime.Install<SocialService, LocalSocial>();
  runtime.Install<PushService, LocalPush>();
  runtime.Install<ReviewService, LocalReview>();
  runtime.Install<ConsentService, LocalConsent>();
  runtime.Install<AdService, LocalAds>();
  runtime.Install<StoreService, LocalStore>();
}

}  // namespace services
