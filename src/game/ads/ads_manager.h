// Adverts for every screen, and the count of seconds since the last one. It shows whatever it is asked to:
// whether an interstitial or the banner may show is for DorvaneAdsManager to say.
#pragma once

#include <memory>
#include <string>

#include "game/ads/ads_manager_presenter.h"
#include "game/config/quillmar_config.h"
#include "game/purchases/iap_manager.h"

namespace dorvane {

class IAdsManagerView {
 public:
  /// True when an interstitial opens, false when it fails to.
  Event<bool> OnInterstitialShownEvent;

  virtual ~IAdsManagerView() = default;

  /// Creates the banner, and shows it once it has loaded.
  virtual void ShowBanner() = 0;
  /// Shows the banner that there is.
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool InterstitialIsLoaded() const = 0;
  /// Runs `action` once: when the advert opens or fails to, or at once when none is loaded.
  virtual void ShowInterstitial(const std::string& adName, Callback<> action) = 0;
  /// From its opening until it is closed or clicked.
  virtual bool IsShowingInterstitialAd() const = 0;

  virtual bool RewardedIsLoaded() const = 0;
  /// Runs `action` when the advert closes with its reward earned. Otherwise the caller hears nothing.
  virtual void ShowRewarded(const std::string& adName, Callback<> action) = 0;
  /// The same, with the action before the event "Rewarded Shown" instead of after it.
  virtual void ShowRewardedReverse(const std::string& adName, Callback<> action) = 0;

  virtual void ShowSplash() = 0;
};

class AdsManager : public Component, public IAdsManagerView, public SingletonInitialization {
 public:
  /// No advert is ever seen, and every reward is given at once.
  bool noAdsBuild = false;

  void Construct(const Handle<IAPManager>& iapManager) { _iapManager = iapManager; }
  void Initialize() override;

  void ShowBanner() override { _adsManagerPresenter->ShowBanner(); }
  void DisplayBanner() override { _adsManagerPresenter->DisplayBanner(); }
  void HideBanner() override { _adsManagerPresenter->HideBanner(); }
  void DestroyBanner() override { _adsManagerPresenter->DestroyBanner(); }

  void LoadInterstitial() override { _adsManagerPresenter->LoadInterstitial(); }
  bool InterstitialIsLoaded() const override { return _adsManagerPresenter->InterstitialIsLoaded(); }
  void ShowInterstitial(const std::string& adName, Callback<> action) override;
  bool IsShowingInterstitialAd() const override { return _adsManagerPresenter->IsShowingInterstitialAd(); }

  void LoadRewarded() { _adsManagerPresenter->LoadRewarded(); }
  bool RewardedIsLoaded() const override { return _adsManagerPresenter->RewardedIsLoaded(); }
  void ShowRewarded(const std::string& adName, Callback<> action) override;
  void ShowRewardedReverse(const std::string& adName, Callback<> action) override;

  void ShowSplash() override { _adsManagerPresenter->ShowSplash(); }

  /// Whether enough time has passed, since the launch or the last advert, for another interstitial.
  bool InterstitialTimeOver() const;

  /// Set at every launch, until the subscription has been offered.
  bool NeedShowVipSubscription() const { return _needShowVipSubscription; }
  void SetNeedShowVipSubscription(bool need) { _needShowVipSubscription = need; }

 protected:
  void OnDisable() override;

 private:
  void StartInterTimer() { _timerCoroutine = StartRoutine(CountSeconds()); }
  void ResetInterTimer() { _interCounter = 0; }
  /// The count keeps its value.
  void StopInterTimer() { _timerCoroutine.Stop(); }
  Routine CountSeconds();
  Callback<> ThenResetInterTimer(Callback<> action);
  void Check(IAPProduct product);
  void HideBannerFromOwner();

  std::unique_ptr<IAdsManagerPresenter> _adsManagerPresenter;
  Handle<IAPManager> _iapManager;
  std::shared_ptr<QuillmarConfig> _remoteConfig;
  RoutineHandle _timerCoroutine;
  int _interCounter = 0;
  bool _needShowVipSubscription = false;
};

}  // namespace dorvane
