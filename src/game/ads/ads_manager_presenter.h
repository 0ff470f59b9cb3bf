// What AdsManager hands its requests to: real adverts, or none at all in a build without them. Placement
// names stop here; the advert service is not told them.
#pragma once

#include <string>

#include "game/ads/ad_wrappers.h"

namespace dorvane {

// Both presenters answer every call, so the caller need not know whether the build has adverts.
class IAdsManagerPresenter {
 public:
  // The real presenter raises this with the flag its interstitial wrapper reports. The presenter
  // without adverts never raises it, so the end of a request has to be learnt from `action`
  // instead.
  Event<bool> OnInterstitialShownEvent;

  virtual ~IAdsManagerPresenter() = default;

  // In the real presenter, interstitial events reach OnInterstitialShownEvent only after this call
  // and until OnDisabled.
  virtual void StartListen(Handle<AnalyticsManager> analytics) = 0;
  virtual void OnDisabled() = 0;

  virtual void ShowBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool InterstitialIsLoaded() const = 0;
  virtual void ShowInterstitial(const std::string& adName, Callback<> action) = 0;
  virtual bool IsShowingInterstitialAd() const = 0;

  virtual void LoadRewarded() = 0;
  virtual bool RewardedIsLoaded() const = 0;
  virtual void ShowRewarded(const std::string& adName, Callback<> action) = 0;
  virtual void ShowRewardedReverse(const std::string& adName, Callback<> action) = 0;

  // Neither presenter has permissions to ask for, or a splash advert.
  virtual void RequestPermissions() {}
  virtual void ShowSplash() {}
};

// Passes each request to the wrapper for that kind of advert. It keeps no advert state itself:
// whether one is loaded or showing is asked of the wrapper each time.
class AdsManagerPresenterImpl : public IAdsManagerPresenter, public Trackable {
 public:
  void StartListen(Handle<AnalyticsManager> analytics) override;
  void OnDisabled() override;

  void ShowBanner() override { _bannerImpl.ShowBanner(); }
  void DisplayBanner() override { _bannerImpl.DisplayBanner(); }
  void HideBanner() override { _bannerImpl.HideBanner(); }
  void DestroyBanner() override { _bannerImpl.DestroyBanner(); }

  void LoadInterstitial() override { _interstitialImpl.LoadInterstitial(); }
  bool InterstitialIsLoaded() const override { return _interstitialImpl.InterstitialIsLoaded(); }
  // When `action` runs is left to the wrapper, unlike in NoAdsManagerPresenter, where it has run
  // by the time the call returns.
  void ShowInterstitial(const std::string&, Callback<> action) override {
    _interstitialImpl.ShowInterstitial(action);
  }
  bool IsShowingInterstitialAd() const override { return _interstitialImpl.IsShowingInterstitialAd(); }

  void LoadRewarded() override { _rewardedImpl.LoadRewarded(); }
  bool RewardedIsLoaded() const override { return _rewardedImpl.RewardedIsLoaded(); }
  void ShowRewarded(const std::string&, Callback<> action) override { _rewardedImpl.ShowRewarded(action); }
  void ShowRewardedReverse(const std::string&, Callback<> action) override {
    _rewardedImpl.ShowRewardedReverse(action);
  }

 private:
  // Held by value, so the wrappers live exactly as long as the presenter that the forwarding
  // lambda captures.
  IronSourceBannerImpl _bannerImpl;
  IronSourceInterstitialImpl _interstitialImpl;
  IronSourceRewardedImpl _rewardedImpl;
};

/// Every advert is always loaded, and succeeds at once without being seen.
class NoAdsManagerPresenter : public IAdsManagerPresenter {
 public:
  void StartListen(Handle<AnalyticsManager>) override {}
  void OnDisabled() override {}

  void ShowBanner() override {}
  void DisplayBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  /// There is no banner to show.
  void ShowBannerView() {}

  void LoadInterstitial() override {}
  // True without any load, so a caller that checks this first still goes on to ShowInterstitial
  // and gets its `action` run.
  bool InterstitialIsLoaded() const override { return true; }
  // Runs `action` inside the call, so the caller must have its own state ready beforehand.
  void ShowInterstitial(const std::string&, Callback<> action) override { action(); }
  // Never true, because a request is already over when ShowInterstitial returns.
  bool IsShowingInterstitialAd() const override { return false; }

  void LoadRewarded() override {}
  bool RewardedIsLoaded() const override { return true; }
  void ShowRewarded(const std::string&, Callback<> action) override { action(); }
  // The same as ShowRewarded here; the two forms differ only in which method of the real wrapper
  // they reach.
  void ShowRewardedReverse(const std::string&, Callback<> action) override { action(); }
};

}  // namespace dorvane
