/*
 * Drives the one AdService for banners, interstitials and rewarded adverts. Each wrapper's
 * Initialize method has to run before its first request, because results come back only through
 * the events subscribed there, and OnDisabled drops those subscriptions. A request leaves a flag
 * or an action behind for a later event to use: the load for a banner, the opening or its failure
 * for an interstitial, and the closing for a rewarded advert.
 */
#include "game/ads/ad_wrappers.h"

#include "services/ads/ad_service.h"
#include "services/settings.h"

namespace dorvane {
namespace {

using services::AdError;
using services::AdInfo;
using services::AdType;

services::AdService& Ads() { return Use<services::AdService>(); }

// Makes a handler that logs a fixed line and takes nothing from the event. It keeps the pointer
// and not the text, so `line` must outlive the subscription, as a string literal does.
auto Logs(const char* line) {
  return [line] { LogInfo("{}", line); };
}

void LogFailure(const char* what, const AdError& error) {
  LogInfo("{}: ({}, \"{}\", {})", what, error.code, error.message, error.loadFailureInfo);
}

void LogAdvert(const char* what, const AdInfo& advert) {
  LogInfo("{}: {}, {}, {}", what, advert.revenue, advert.placement, advert.networkName);
}

const char* Describe(const Callback<>& action) { return action ? "given" : "none"; }

}  // namespace

// The three ids are references into the settings, and last only as long as that object does.
const std::string& MaxSdkAdUnits::BannerAdUnitId() { return Use<services::Settings>().bannerAdUnit; }
const std::string& MaxSdkAdUnits::InterstitialAdUnitId() {
  return Use<services::Settings>().interstitialAdUnit;
}
const std::string& MaxSdkAdUnits::RewardedVideoAdUnitId() { return Use<services::Settings>().rewardedAdUnit; }

void IronSourceBannerImpl::InitializeBannerEvents(const Handle<AnalyticsManager>& analyticsManager) {
  auto& events = Ads().Events(AdType::Banner);
  events.Loaded.Subscribe(*this, &IronSourceBannerImpl::HandleLoaded);
  events.LoadFailed.Subscribe(*this, [](const AdError& error) {
    LogInfo("BannerAdLoadFailedEvent(code: {}, description: {}", error.code, error.message);
  });
  // The handle is captured by value, because the parameter is only a reference and clicks come
  // after this method has returned.
  events.Clicked.Subscribe(*this, [analyticsManager](const AdInfo&) {
    LogInfo("BannerAdClickedEvent");
    analyticsManager->BannerClicked();
  });
  events.Expanded.Subscribe(*this, Logs("BannerAdScreenPresentedEvent"));
  events.Collapsed.Subscribe(*this, Logs("BannerAdScreenDismissedEvent"));
}

void IronSourceBannerImpl::OnDisabled() { Ads().Events(AdType::Banner).Unsubscribe(*this); }

void IronSourceBannerImpl::ShowBanner() {
  // Set before the request, so that a load that finishes during the call still finds it.
  _showWhenLoaded = true;
  Ads().CreateBanner(MaxSdkAdUnits::BannerAdUnitId());
}

// Acts on the banner at once and leaves `_showWhenLoaded` alone, unlike the methods around it.
void IronSourceBannerImpl::DisplayBanner() { Ads().SetBannerVisible(MaxSdkAdUnits::BannerAdUnitId(), true); }

void IronSourceBannerImpl::HideBanner() {
  _showWhenLoaded = false;
  Ads().SetBannerVisible(MaxSdkAdUnits::BannerAdUnitId(), false);
}

void IronSourceBannerImpl::DestroyBanner() {
  _showWhenLoaded = false;
  Ads().DestroyBanner(MaxSdkAdUnits::BannerAdUnitId());
}

void IronSourceBannerImpl::HandleLoaded() {
  LogInfo("BannerAdLoadedEvent");
  // The first load uses up the request. A later load, such as a refreshed advert, then leaves a
  // hidden banner hidden.
  if (std::exchange(_showWhenLoaded, false)) DisplayBanner();
  Ads().SetBannerBackground(MaxSdkAdUnits::BannerAdUnitId(), White);
}

void IronSourceInterstitialImpl::InitializeInterstitialEvents(
    const Handle<AnalyticsManager>& analyticsManager) {
  auto& events = Ads().Events(AdType::Interstitial);
  events.Loaded.Subscribe(*this, Logs("InterstitialAdReadyEvent()"));
  events.LoadFailed.Subscribe(
      *this, [](const AdError& error) { LogFailure("InterstitialAdLoadFailedEvent", error); });
  // Displayed has two handlers: this one tells analytics, and the one further down sets the flag
  // and finishes the show.
  events.Displayed.Subscribe(*this, [analyticsManager] {
    LogInfo("InterstitialAdShowSucceededEvent");
    analyticsManager->InterstitialShown();
  });
  events.DisplayFailed.Subscribe(*this, [this](const AdError& error) {
    LogFailure("InterstitialAdShowFailedEvent", error);
    // A failure also runs the waiting action, so whoever asked can go on without the advert.
    FinishShow(false);
  });
  events.Clicked.Subscribe(*this, [this, analyticsManager](const AdInfo&) {
    LogInfo("InterstitialAdClickedEvent");
    _isShowingInterstitialAd = false;
    analyticsManager->InterstitialClicked();
  });
  events.Displayed.Subscribe(*this, [this] {
    LogInfo("InterstitialAdOpenedEvent");
    // Set before FinishShow, so that the action and the event's listeners already find the advert
    // showing.
    _isShowingInterstitialAd = true;
    FinishShow(true);
  });
  events.Closed.Subscribe(*this, [this] {
    LogInfo("InterstitialAdClosedEvent");
    _isShowingInterstitialAd = false;
    // The interstitial has been used up, so the next one is requested as soon as it closes.
    LoadInterstitial();
  });
}

void IronSourceInterstitialImpl::OnDisabled() { Ads().Events(AdType::Interstitial).Unsubscribe(*this); }

bool IronSourceInterstitialImpl::InterstitialIsLoaded() const {
  return Ads().IsReady(AdType::Interstitial, MaxSdkAdUnits::InterstitialAdUnitId());
}

void IronSourceInterstitialImpl::LoadInterstitial() {
  Ads().Load(AdType::Interstitial, MaxSdkAdUnits::InterstitialAdUnitId());
}

void IronSourceInterstitialImpl::ShowInterstitial(Callback<> action) {
  if (!InterstitialIsLoaded()) {
    // Not remembered: an earlier request may still be waiting for its advert to open.
    LogInfo("Interstitial is not ready with action: {}.", Describe(action));
    action();
    return;
  }
  LogInfo("Interstitial is ready, showing with action: {}.", Describe(action));
  // Stored before Show, because the event that takes it may arrive during that call.
  _interstitialFinishDelegate = std::move(action);
  Ads().Show(AdType::Interstitial, MaxSdkAdUnits::InterstitialAdUnitId());
}

void IronSourceInterstitialImpl::FinishShow(bool opened) {
  // The action is moved out before it runs. It can therefore ask for another interstitial and
  // store a new action without this call wiping it, and the same action cannot run twice.
  std::exchange(_interstitialFinishDelegate, {})();
  OnInterstitialShownEvent.Raise(opened);
}

void IronSourceRewardedImpl::InitializeRewardedEvents(const Handle<AnalyticsManager>& analyticsManager) {
  // Kept as a member because Finish needs it as well as the handlers.
  _analyticsManager = analyticsManager;
  auto& events = Ads().Events(AdType::Rewarded);
  events.Displayed.Subscribe(*this, Logs("RewardedVideoAdOpenedEvent"));
  events.Closed.Subscribe(*this, [this] {
    LogInfo("RewardedVideoAdClosedEvent");
    // The reward is given at the closing, not when it is earned, so the action does not run behind
    // the advert. After an early close the flag is false and only the next load is requested.
    if (_pendingSuccessfulRewardedAd) Finish();
    LoadRewarded();
  });
  events.Loaded.Subscribe(*this, Logs("RewardedVideoAvailabilityChangedEvent(true)"));
  events.RewardEarned.Subscribe(*this, [this](const AdInfo& advert) {
    LogAdvert("RewardedVideoAdRewardedEvent", advert);
    // Only noted here; the Closed handler acts on it.
    _pendingSuccessfulRewardedAd = true;
  });
  events.DisplayFailed.Subscribe(
      *this, [](const AdError& error) { LogFailure("RewardedVideoAdShowFailedEvent", error); });
  events.Clicked.Subscribe(*this, [this](const AdInfo& advert) {
    LogAdvert("RewardedVideoAdClickedEvent", advert);
    _analyticsManager->RewardedClicked();
  });
}

void IronSourceRewardedImpl::OnDisabled() { Ads().Events(AdType::Rewarded).Unsubscribe(*this); }

bool IronSourceRewardedImpl::RewardedIsLoaded() const {
  return Ads().IsReady(AdType::Rewarded, MaxSdkAdUnits::RewardedVideoAdUnitId());
}

void IronSourceRewardedImpl::LoadRewarded() {
  Ads().Load(AdType::Rewarded, MaxSdkAdUnits::RewardedVideoAdUnitId());
}

// Whether an advert is ready is not tested here, and callers can ask RewardedIsLoaded first. The
// order, the action and the flag are all in place before Show, since its events read them.
void IronSourceRewardedImpl::Show(Callback<> action, bool reverse) {
  LogInfo("Showing rewarded video. Action = {}", Describe(action));
  _reverseReward = reverse;
  _rewardedFinishDelegate = std::move(action);
  // Forgets the reward of the advert before, which would otherwise pay for this one even if it
  // were closed early.
  _pendingSuccessfulRewardedAd = false;
  Ads().Show(AdType::Rewarded, MaxSdkAdUnits::RewardedVideoAdUnitId());
}

// Runs from the Closed handler when a reward is pending. The order shows when the action logs an
// event of its own: in reverse that event comes before the one for the advert, and otherwise after
// it.
void IronSourceRewardedImpl::Finish() {
  if (_reverseReward) {
    _rewardedFinishDelegate();
    _analyticsManager->RewardedShown();
  } else {
    _analyticsManager->RewardedShown();
    _rewardedFinishDelegate();
  }
}

}  // namespace dorvane
