/*
 * Brings the game's services up as one coroutine, so that waiting for a check or for the player's
 * consent does not block a frame. Services are first handed to each other in ConnectServices() and
 * only then initialised in InitializeServices(), so none of those comes up without what it depends
 * on. `_initialized` turns true as the last step, after consent; an exception on the way leaves it
 * false.
 */
#include "game/startup/singleton_initializer.h"

#include "game/ads/ad_impressions.h"
#include "game/ads/ads_initialize.h"
#include "game/ads/ads_manager.h"
#include "game/ads/interstitial_skip.h"
#include "game/analytics/analytics_initialize.h"
#include "game/analytics/facebook_init.h"
#include "game/analytics/firebase_availability.h"
#include "game/config/firebase_remote_config.h"
#include "game/consent/gdpr_flow.h"
#include "game/consent/privacy_notice.h"
#include "game/cutting/cube_pool.h"
#include "game/levels/custom_level_loader.h"
#include "game/sound/haptic_eligibility.h"
#include "game/startup/fake_loading.h"

namespace dorvane {

void SingletonInitializer::OnStart() {
  if (!_initialized) StartRoutine(StartUp());
}

Routine SingletonInitializer::StartUp() {
  firebase->Initialize();
  co_await firebase->WaitForCheck();
  // One object is shared by appsFlyer, customGdpr, `_adImpressions` and the consent flow, so they
  // all work on the same properties.
  const auto properties = std::make_shared<GamePropertiesImpl>();
  ConnectServices(properties);
  InitializeServices();
  servicesInitialized.Raise();
  co_await SettleConsent(properties);
  fakeLoading->Initialize();
  // The list is empty until this point, so a disable during start-up disposes nothing.
  _disposables = {*_adImpressions, *_attributionSender};
  _initialized = true;
}

void SingletonInitializer::ConnectServices(const std::shared_ptr<GameProperties>& properties) {
  iap->Construct(appsFlyer);
  appsFlyer->Construct(properties, analyticsManager);
  customGdpr->Construct(properties, analyticsManager);
  adsManager->Construct(iap);
  // Has to exist before the two senders below, which take it in their constructors.
  _adImpressions = std::make_shared<AdImpressionsImpl>(properties);
  _attributionSender = std::make_shared<AppsFlyerImpressionSender>(_adImpressions);
  _analyticsSender = std::make_shared<GoogleAdsImpressionSenderImpl>(_adImpressions);
}

// The order matters: most services read the configuration as they come up.
void SingletonInitializer::InitializeServices() {
  facebookInit->Initialize();
  remoteConfig->Initialize();
  analyticsManager->Initialize();
  nextLevelPreLoad->Initialize();
  levelLoader->Initialize();
  haptic->Initialize();
  linkHandler->Initialize();
  iap->Initialize();
  analyticsInitialize->Initialize();
  interstitialSkipConfiguration->Initialize();
  poolCubes->Initialize();
  appsFlyer->Initialize();
  adsInitialize->Initialize();
  adsManager->Initialize();
  _adImpressions->Initialize();
  _attributionSender->Initialize();
  _analyticsSender->Initialize();
}

// `properties` is taken by value so that the coroutine's frame holds its own share across each
// suspension.
Routine SingletonInitializer::SettleConsent(std::shared_ptr<GameProperties> properties) {
  if (privacyNotice->IsLive()) privacyNotice->Initialize();
  // Lives in this coroutine's frame, and so outlasts the wait on Proceed().
  GDPRFlowImpl flow(customGdpr, properties, analyticsManager);
  co_await flow.Proceed();
  // The first level takes the loading screen away, and would take an unanswered notice with it.
  while (privacyNotice->IsLive()) co_await NextFrame();
}

void SingletonInitializer::OnDisable() {
  for (const Handle<IDisposable>& disposable : _disposables) disposable->Dispose();
}

}  // namespace dorvane
