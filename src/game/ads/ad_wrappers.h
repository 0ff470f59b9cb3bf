// One wrapper for each kind of advert: it drives the advert service for its ad unit and turns what happens
// into log lines, analytics events and the action of whoever asked. A failed load is not tried again here.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "game/analytics/analytics_manager.h"
#include "game/prelude.h"

namespace dorvane {

struct MaxSdkAdUnits {
  static const std::string& BannerAdUnitId();
  static const std::string& InterstitialAdUnitId();
  static const std::string& RewardedVideoAdUnitId();
};

class IronSourceBannerImpl : public Trackable {
 public:
  void InitializeBannerEvents(const Handle<AnalyticsManager>& analyticsManager);
  void OnDisabled();

  /// Creates the banner, and shows it once it has loaded.
  void ShowBanner();
  void DisplayBanner();
  /// These two also call off a show that is waiting for its load.
  void HideBanner();
  void DestroyBanner();

 private:
  void HandleLoaded();

  bool _showWhenLoaded = false;
};

class IronSourceInterstitialImpl : public Trackable {
 public:
  /// True when an interstitial opens, false when it fails to.
  Event<bool> OnInterstitialShownEvent;

  void InitializeInterstitialEvents(const Handle<AnalyticsManager>& analyticsManager);
  void OnDisabled();

  bool InterstitialIsLoaded() const;
  bool IsShowingInterstitialAd() const { return _isShowingInterstitialAd; }
  void LoadInterstitial();
  /// Runs `action` once: when the advert opens or fails to, or at once when none is ready.
  void ShowInterstitial(Callback<> action);

 private:
  void FinishShow(bool opened);

  Callback<> _interstitialFinishDelegate;
  bool _isShowingInterstitialAd = false;
};

class IronSourceRewardedImpl : public Trackable {
 public:
  void InitializeRewardedEvents(const Handle<AnalyticsManager>& analyticsManager);
  void OnDisabled();

  bool RewardedIsLoaded() const;
  void LoadRewarded();
  /// Runs `action` when the advert closes with its reward earned, and otherwise never.
  void ShowRewarded(Callback<> action) { Show(std::move(action), false); }
  /// The same, with the action before the analytics event instead of after it.
  void ShowRewardedReverse(Callback<> action) { Show(std::move(action), true); }

 private:
  void Show(Callback<> action, bool reverse);
  void Finish();

  Handle<AnalyticsManager> _analyticsManager;
  Callback<> _rewardedFinishDelegate;
  bool _reverseReward = false;
  bool _pendingSuccessfulRewardedAd = false;
};

}  // namespace dorvane
