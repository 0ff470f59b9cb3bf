/*
 * Keeps the start screen's No-Ads button in step with the store and runs its purchase. Initialize
 * ties Show to three events: a purchase, ownership becoming known and the start screen appearing,
 * and at each the button's presence is decided afresh. A click asks the store to buy, and
 * BoughtResult notes a success in _nowPurchased. From then on Show plays the animator's way out
 * instead of switching the object.
 */
#include "game/offers/no_ads_button_controller.h"

#include "game/config/quillmar_config.h"
#include "game/config/remote_config_factory.h"
#include "game/offers/no_ads_button.h"

#include "game/ads/dorvane_ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/progress/base_game_wrapper.h"
#include "game/purchases/iap_manager.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/purchases/store_price.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/sound/sound_controller.h"

namespace dorvane {

NoAdsButtonControllerImpl::NoAdsButtonControllerImpl(
    Button& button, Animator& animator, IAPManager& iapManager, QuillmarScreensManager& screensManager,
    SoundController& soundController, AnalyticsManager& analyticsManager,
    PurchaseProcessingScreen& purchaseProcessingScreen, DorvaneAdsManager& dorvaneAdsManager,
    IBaseGameWrapper& gameWrapper)
    : _button(button),
      _animator(animator),
      _iapManager(iapManager),
      _screensManager(screensManager),
      _soundController(soundController),
      _analyticsManager(analyticsManager),
      _purchaseProcessingScreen(purchaseProcessingScreen),
      _dorvaneAdsManager(dorvaneAdsManager),
      _gameWrapper(gameWrapper) {}

void NoAdsButtonControllerImpl::Initialize() {
  if (_iapManager->IsNoAdsPurchased()) return;
  _button->Owner().SetActive(IsOffered());
  // Any product's purchase will do, since Show tests ownership itself and ignores its argument.
  _iapManager->OnProductPurchased.Subscribe(*this, [this](IAPProduct) { Show(false); });
  // A slow store tells only later that No-Ads is owned; until it has started nothing can be bought.
  _iapManager->OnOwnershipKnown.Subscribe(*this, [this] { Show(false); });
  FollowBuyable(*_iapManager, *_button, IAPProduct::NoAds);
  _screensManager->OnStartScreenShown.Subscribe(*this, &NoAdsButtonControllerImpl::Show);
  _button->clicked.Subscribe(*this, &NoAdsButtonControllerImpl::ButtonClicked);
}

void NoAdsButtonControllerImpl::Dispose() {
  _iapManager->OnProductPurchased.Unsubscribe(*this);
  _iapManager->OnOwnershipKnown.Unsubscribe(*this);
  // The screens manager and the button may be gone by now, so their handles are tested; the store
  // is used untested and has to outlive this controller.
  if (_screensManager) _screensManager->OnStartScreenShown.Unsubscribe(*this);
  if (_button) _button->clicked.Unsubscribe(*this);
}

void NoAdsButtonControllerImpl::ButtonClicked() {
  _soundController->ButtonClick();
  // The processing screen goes up before the request: if the store answered at once, BoughtResult
  // would otherwise hide it first and it would then stay up.
  _purchaseProcessingScreen->ShowScreen();
  _iapManager->BuyProduct(IAPProduct::NoAds, IAPProductCartType::StartScreen,
                          Callback<bool>(*this, [this](bool result) { BoughtResult(result); }));
  _analyticsManager->NoAdsClicked(_gameWrapper->GetCurrentLevel());
}

void NoAdsButtonControllerImpl::BoughtResult(bool result) {
  if (result) {
    _dorvaneAdsManager->HideBanner();
    _analyticsManager->NoAdsPurchased();
    // Has to be set before a purchase event reaches Show. With it still false, Show would find
    // No-Ads owned and switch the object off at once, and the animation would not be seen.
    _nowPurchased = true;
  }
  _purchaseProcessingScreen->HideScreen();
}

void NoAdsButtonControllerImpl::Show(bool /*onlyStartScreenShown*/) {
  if (_nowPurchased) {
    _animator->SetTrigger(HideAnimation);
  } else {
    _button->Owner().SetActive(IsOffered());
  }
}

bool NoAdsButtonControllerImpl::IsOffered() const {
  return NoAdsButtonChanger::IsOffered(*_iapManager, *QuillmarRemoteConfigFactory::Create());
}

}  // namespace dorvane
