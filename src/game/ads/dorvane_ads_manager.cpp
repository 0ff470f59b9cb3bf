/*
 * Applies a level scene's advert rules on top of AdsManager. Initialize collects the services that
 * the other methods rely on and starts StartAdverts, which loads adverts, shows the banner and
 * makes the 3D banner in steps one second apart. Requests to show check the rules anew each time,
 * so a No-Ads purchase or a new level counts from the next request. OnFrame and OnDestroy pass on
 * to the 3D banner once it exists.
 */
#include "game/ads/dorvane_ads_manager.h"

#include <algorithm>

#include "game/ads/ads_manager.h"
#include "game/ads/interstitial_skip.h"
#include "game/ads/native_banner.h"
#include "game/config/remote_config_factory.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void DorvaneAdsManager::Initialize() {
  auto& toolsFinder = ToolsFinder::Find();
  _iapManager = toolsFinder.GetIAPManager();
  _adsManager = toolsFinder.GetAdsManager();
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
  _interstitialSkipConfiguration = InterstitialSkipFactory::Find();
  StartRoutine(StartAdverts());
}

void DorvaneAdsManager::ShowInterstitial(const std::string& adName, Callback<> action) {
  if (CanShowInterstitial()) {
    _adsManager->ShowInterstitial(adName, std::move(action));
  } else {
    action();
  }
}

bool DorvaneAdsManager::IsShowingInterstitialAd() const { return _adsManager->IsShowingInterstitialAd(); }

// The starting level is included: if it were 3, levels 1 and 2 would have no banner and level 3
// would be the first with one.
bool DorvaneAdsManager::ShouldShowBanner() const {
  return _baseWrapper->GetCurrentLevel() >= _quillmarConfig->BannerAdStartingLevel() &&
         !_iapManager->IsNoAdsPurchased();
}

void DorvaneAdsManager::ShowBanner() {
  if (ShouldShowBanner()) _adsManager->ShowBanner();
}

void DorvaneAdsManager::DisplayBanner() {
  if (ShouldShowBanner()) {
    _adsManager->DisplayBanner();
  } else {
    _adsManager->HideBanner();
  }
}

void DorvaneAdsManager::HideBanner() { _adsManager->HideBanner(); }

Routine DorvaneAdsManager::StartAdverts() {
  co_await Seconds(1);
  // An advert that is already loaded is kept and not requested again.
  if (!_adsManager->InterstitialIsLoaded()) _adsManager->LoadInterstitial();
  if (!_adsManager->RewardedIsLoaded()) _adsManager->LoadRewarded();
  co_await Seconds(1);
  if (!_delayShowBanner) ShowBanner();
  co_await Seconds(1);
  if (nativeBannerPrefab) {
    // The factory is needed only for this step. Create returns an empty banner where none is
    // allowed, so with a prefab set `_nativeBanner` is null only until this point.
    const NativeBannerFactory factory(ToolsFinder::Find(), _quillmarConfig, *_iapManager);
    _nativeBanner = factory.Create(*nativeBannerPrefab);
  }
}

void DorvaneAdsManager::OnFrame() {
  if (_nativeBanner) _nativeBanner->Update();
}

void DorvaneAdsManager::OnDestroy() {
  if (_nativeBanner) _nativeBanner->Dispose();
}

// Every condition must hold. Empty handles in `checkObjects` count as inactive, and an empty list
// blocks nothing.
bool DorvaneAdsManager::CanShowInterstitial() const {
  return !_iapManager->IsNoAdsPurchased() && _adsManager->InterstitialIsLoaded() &&
         _adsManager->InterstitialTimeOver() && !interstitialOptions->DisableInterstitial() &&
         std::ranges::none_of(checkObjects,
                              [](const Handle<Object>& object) { return object && object->IsActive(); }) &&
         _baseWrapper->GetCurrentLevel() >= _quillmarConfig->InterstitialAdStartingLevel();
}

}  // namespace dorvane
