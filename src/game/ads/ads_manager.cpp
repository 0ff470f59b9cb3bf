/*
 * Picks a presenter at launch and passes the requests for adverts to it, adding a timer and the
 * rule that an owner of no-ads sees no banner. Construct must come before Initialize, which
 * already uses the purchase manager. A routine adds one to `_interCounter` each second, the action
 * of an advert sets it back to zero, and InterstitialTimeOver compares it with the remote config.
 */
#include "game/ads/ads_manager.h"

#include "game/config/remote_config_factory.h"

namespace dorvane {

void AdsManager::Initialize() {
  if (noAdsBuild) {
    _adsManagerPresenter = std::make_unique<NoAdsManagerPresenter>();
  } else {
    _adsManagerPresenter = std::make_unique<AdsManagerPresenterImpl>();
  }
  _adsManagerPresenter->RequestPermissions();
  _remoteConfig = QuillmarRemoteConfigFactory::Create();
  _adsManagerPresenter->OnInterstitialShownEvent.Subscribe(
      *this, [this](bool opened) { OnInterstitialShownEvent.Raise(opened); });
  _iapManager->OnProductPurchased.Subscribe(*this, &AdsManager::Check);
  // The banner may be up by the time that a slow store tells us what the player owns.
  _iapManager->OnOwnershipKnown.Subscribe(*this, &AdsManager::HideBannerFromOwner);
  _iapManager->OnProductsRestored.Subscribe(*this, &AdsManager::HideBannerFromOwner);
  _adsManagerPresenter->StartListen(AnalyticsManager::Find());
  _needShowVipSubscription = true;
  // For an owner of no-ads the count is never started here and stays at zero.
  if (!_iapManager->IsNoAdsPurchased()) StartInterTimer();
}

void AdsManager::ShowInterstitial(const std::string& adName, Callback<> action) {
  _adsManagerPresenter->ShowInterstitial(adName, ThenResetInterTimer(std::move(action)));
}

void AdsManager::ShowRewarded(const std::string& adName, Callback<> action) {
  _adsManagerPresenter->ShowRewarded(adName, ThenResetInterTimer(std::move(action)));
}

void AdsManager::ShowRewardedReverse(const std::string& adName, Callback<> action) {
  _adsManagerPresenter->ShowRewardedReverse(adName, ThenResetInterTimer(std::move(action)));
}

bool AdsManager::InterstitialTimeOver() const {
  // With a frequency of 30, a count of 29 is too early and 30 is enough.
  return _interCounter >= _remoteConfig->InterstitialAdFrequencySeconds();
}

void AdsManager::OnDisable() {
  // The component can be disabled before Initialize has made the presenter.
  if (!_adsManagerPresenter) return;
  _adsManagerPresenter->OnInterstitialShownEvent.Unsubscribe(*this);
  _adsManagerPresenter->OnDisabled();
}

Routine AdsManager::CountSeconds() {
  while (true) {
    co_await Seconds(1);
    ++_interCounter;
  }
}

// The count restarts after the action has run, not when the advert is requested. A rewarded advert
// closed without its reward does not run the action, so the count goes on.
Callback<> AdsManager::ThenResetInterTimer(Callback<> action) {
  return {*this, [this, action = std::move(action)] {
            action();
            ResetInterTimer();
          }};
}

// The product is ignored: what matters is whether no-ads is owned now, whichever purchase brought
// it.
void AdsManager::Check(IAPProduct /*product*/) {
  if (_iapManager->IsNoAdsPurchased()) StopInterTimer();
  HideBannerFromOwner();
}

// Tests the ownership itself, because it is also subscribed directly to events that fire for
// players who own nothing.
void AdsManager::HideBannerFromOwner() {
  if (_iapManager->IsNoAdsPurchased()) HideBanner();
}

}  // namespace dorvane
