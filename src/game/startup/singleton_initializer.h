// Start-up. Once for each launch it waits for the platform services' check, brings up the long-lived services
// in a fixed order, settles consent, and starts the loading bar. An error in any step stops it there.
#pragma once

#include <memory>
#include <vector>

#include "game/startup/life_cycle.h"

namespace dorvane {

class AdImpressionsImpl;
class AdsInitialize;
class AdsManager;
class AnalyticsInitialize;
class AnalyticsManager;
class AppsFlyerMonoBehaviour;
class CustomLevelLoader;
class DeviceContinuousHapticEligibility;
class FacebookInit;
class FakeLoading;
class FirebaseMonoBehaviour;
class FirebaseRemoteConfigMonoBehaviour;
class GameProperties;
class GDPRScreen;
class GdprUiMonoBehaviour;
class IAPManagerMono;
class ImpressionSender;
class InterstitialSkipConfigurationMonoBehaviour;
class TextMeshLinkHandler;
class NextLevelPreLoadMonoBehaviour;
class PoolOfCutableCubes;

class SingletonInitializer : public Component {
 public:
  bool Initialized() const { return _initialized; }

  Handle<FirebaseMonoBehaviour> firebase;
  Handle<FirebaseRemoteConfigMonoBehaviour> remoteConfig;
  Handle<DeviceContinuousHapticEligibility> haptic;
  Handle<FacebookInit> facebookInit;
  Handle<AnalyticsManager> analyticsManager;
  Handle<AnalyticsInitialize> analyticsInitialize;
  Handle<AppsFlyerMonoBehaviour> appsFlyer;
  Handle<IAPManagerMono> iap;
  Handle<InterstitialSkipConfigurationMonoBehaviour> interstitialSkipConfiguration;
  Handle<AdsInitialize> adsInitialize;
  Handle<AdsManager> adsManager;
  Handle<TextMeshLinkHandler> linkHandler;
  Handle<GdprUiMonoBehaviour> customGdpr;
  Handle<GDPRScreen> privacyNotice;
  Handle<NextLevelPreLoadMonoBehaviour> nextLevelPreLoad;
  Handle<CustomLevelLoader> levelLoader;
  Handle<PoolOfCutableCubes> poolCubes;
  Handle<FakeLoading> fakeLoading;

  /// Raised once every service is up, before the consent flow.
  Event<> servicesInitialized;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  Routine StartUp();
  void ConnectServices(const std::shared_ptr<GameProperties>& properties);
  void InitializeServices();
  Routine SettleConsent(std::shared_ptr<GameProperties> properties);

  std::shared_ptr<AdImpressionsImpl> _adImpressions;
  std::shared_ptr<ImpressionSender> _attributionSender;
  std::shared_ptr<ImpressionSender> _analyticsSender;
  std::vector<Handle<IDisposable>> _disposables;
  bool _initialized = false;
};

}  // namespace dorvane
