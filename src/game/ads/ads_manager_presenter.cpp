/*
 * Connects the three advert wrappers to the analytics manager, and passes the interstitial
 * wrapper's shown event on through the presenter's own event from StartListen until OnDisabled.
 */
#include "game/ads/ads_manager_presenter.h"

namespace dorvane {

void AdsManagerPresenterImpl::StartListen(Handle<AnalyticsManager> analytics) {
  _bannerImpl.InitializeBannerEvents(analytics);
  _interstitialImpl.InitializeInterstitialEvents(analytics);
  _rewardedImpl.InitializeRewardedEvents(analytics);
  _interstitialImpl.OnInterstitialShownEvent.Subscribe(
      *this, [this](bool opened) { OnInterstitialShownEvent.Raise(opened); });
}

void AdsManagerPresenterImpl::OnDisabled() {
  // Uses the same key, `*this`, as the Subscribe in StartListen, so only this presenter's
  // forwarding ends.
  _interstitialImpl.OnInterstitialShownEvent.Unsubscribe(*this);
  _bannerImpl.OnDisabled();
  _interstitialImpl.OnDisabled();
  _rewardedImpl.OnDisabled();
}

}  // namespace dorvane
