// The advert policy of one level scene: loads the adverts as it starts, and decides whether an interstitial
// or the banner may show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "game/config/quillmar_config.h"
#include "game/prelude.h"
#include "game/screens/base_screen_controller.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class AdsManager;
class IAPManager;
class NativeBanner;
class InterstitialSkipConfiguration;

/// A switch with which a scene can keep interstitials away.
class InterstitialOptions : public Component {
 public:
  bool DisableInterstitial() const { return _disableInterstitial; }
  void SetDisableInterstitial(bool disable) { _disableInterstitial = disable; }

 protected:
  void OnStart() override { _disableInterstitial = false; }

 private:
  bool _disableInterstitial = false;
};

class DorvaneAdsManager : public BaseScreenController, public Initialization {
 public:
  /// No interstitial shows while one of these is active.
  std::vector<Handle<Object>> checkObjects;
  Handle<InterstitialOptions> interstitialOptions;
  /// The 3D banner, copied 3 s in where it may show.
  Handle<Object> nativeBannerPrefab;

  void Initialize() override;

  /// Runs `action` once: as the advert opens, or at once when none may show.
  void ShowInterstitial(const std::string& adName, Callback<> action);
  bool IsShowingInterstitialAd() const;

  bool ShouldShowBanner() const;
  void ShowBanner();
  /// Brings the banner back, or hides it if it may no longer show.
  void DisplayBanner();
  void HideBanner();

  /// Set within the scene's first two seconds, it leaves showing the banner to whoever set it.
  bool DelayShowBanner() const { return _delayShowBanner; }
  void SetDelayShowBanner(bool delay) { _delayShowBanner = delay; }

 private:
  void OnFrame() override;
  void OnDestroy() override;
  Routine StartAdverts();
  bool CanShowInterstitial() const;

  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  Handle<InterstitialSkipConfiguration> _interstitialSkipConfiguration;
  Handle<AdsManager> _adsManager;
  Handle<IAPManager> _iapManager;
  bool _delayShowBanner = false;
  /// None before it is made.
  std::shared_ptr<NativeBanner> _nativeBanner;
};

}  // namespace dorvane
