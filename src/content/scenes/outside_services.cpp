/*
 * Creates the objects for analytics, adverts, purchases and consent, and stores their components
 * in the start-up object, which is the one place they all meet. The first two groups hang below
 * the kept host, while the consent objects are roots of the scene or are found on the loading
 * canvas. The advert policy is separate: it goes into whichever scene is passed in and is returned
 * to the caller instead of being given to start-up.
 */
#include "content/scenes/outside_services.h"

#include "content/screens/consent_screens.h"
#include "content/sounds/effects.h"
#include "engine/audio/audio_player.h"
#include "game/ads/ads_initialize.h"
#include "game/ads/ads_manager.h"
#include "game/ads/interstitial_skip.h"
#include "game/ads/test_ad_ids.h"
#include "game/analytics/analytics_initialize.h"
#include "game/analytics/facebook_init.h"
#include "game/analytics/push_notifications.h"
#include "game/analytics/user_properties_initializer.h"
#include "game/consent/gdpr_look_up.h"
#include "game/consent/privacy_notice.h"
#include "game/startup/tools_finder.h"
#include "services/settings.h"

namespace dorvane::content {
namespace {

// Several objects take their names from ToolsNames, here and for adverts and purchases, so a
// rename belongs in those constants and not in a literal here.
void AddAnalytics(Object& host, SingletonInitializer& startUp) {
  Object& analytics = host.AddChild(ToolsNames::AnalyticsManagerName);
  startUp.firebase = analytics.Add<FirebaseMonoBehaviour>();
  startUp.analyticsManager = analytics.Add<AnalyticsManager>();
  startUp.analyticsInitialize = analytics.Add<AnalyticsInitialize>();
  startUp.analyticsInitialize->amplitudeKey = Use<services::Settings>().analyticsKey;
  analytics.Add<AnalyticsSettings>();
  startUp.facebookInit = host.AddChild("Social").Add<FacebookInit>();
  startUp.appsFlyer = host.AddChild("Attribution").Add<AppsFlyerMonoBehaviour>();
  host.AddChild("PushMessages").Add<FirebasePushNotificationMonoBehaviour>();

  // It reads the configuration as it starts, so it must not start before there is one.
  Object& userProperties = host.AddChild("UserProperties").SetActive(false);
  // The object is already inactive when the component is added. Adding it first would let it start
  // too early.
  userProperties.Add<UserPropertiesInitializer>();
  startUp.servicesInitialized.Bind(userProperties, &Object::SetActive, true);
}

void AddAdverts(Object& host, SingletonInitializer& startUp) {
  Object& ads = host.AddChild(ToolsNames::AdsManagerName);
  ads.Add<TestAdIds>();
  startUp.adsInitialize = ads.Add<AdsInitialize>();
  startUp.adsManager = ads.Add<AdsManager>();
  startUp.interstitialSkipConfiguration =
      host.AddChild("InterstitialSkipController").Add<InterstitialSkipConfigurationMonoBehaviour>();
}

/// The player sits apart from the buttons, since a button may switch its own screen off.
void AddClickSounds(Scene& scene, std::initializer_list<Object*> screens) {
  // One player serves the buttons of all the screens passed in.
  auto& player = scene.AddRoot("ConsentSounds").Add<AudioPlayer>();
  for (const Object* screen : screens) {
    // Inactive buttons are included because a screen may still be switched off while the scene is
    // being built.
    for (const auto& button : screen->GetAllInChildren<Button>(/*includeInactive=*/true)) {
      button->clicked.Bind(player, &AudioPlayer::PlayOneShot, sounds::ButtonClick);
    }
  }
}

}  // namespace

void AddOutsideServices(Object& host, SingletonInitializer& startUp) {
  AddAnalytics(host, startUp);
  AddAdverts(host, startUp);
  startUp.iap = host.AddChild(ToolsNames::IAPManagerName).Add<IAPManagerMono>();
}

void AddConsent(Scene& scene, Object& loadingCanvas, SingletonInitializer& startUp) {
  scene.AddRoot("ConsentLookUp").Add<GdprMonoBehaviour>();
  startUp.customGdpr = BuildConsentPopUp(scene);
  // The search covers inactive children too, so a notice that starts hidden is still found.
  startUp.linkHandler = loadingCanvas.GetInChildren<TextMeshLinkHandler>(/*includeInactive=*/true);
  startUp.privacyNotice = loadingCanvas.GetInChildren<GDPRScreen>(/*includeInactive=*/true);
  // Both fields are dereferenced here, so the pop-up must be built and the notice found before
  // this line.
  AddClickSounds(scene, {&startUp.customGdpr->Owner(), &startUp.privacyNotice->Owner()});
}

DorvaneAdsManager& AddAdvertPolicy(Scene& scene) {
  Object& object = scene.AddRoot(ToolsNames::DorvaneAdsManagerName);
  auto& policy = object.Add<DorvaneAdsManager>();
  // The options sit on the same object as the policy, so the two live and go together.
  policy.interstitialOptions = object.Add<InterstitialOptions>();
  return policy;
}

}  // namespace dorvane::content
