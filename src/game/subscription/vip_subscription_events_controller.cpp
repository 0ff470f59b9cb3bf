/*
 * Decides whether a level scene offers the subscription, and runs the offer if so. The factory
 * returns a working controller or one that does nothing, so callers need not tell them apart.
 * Initialize holds the banner back and starts a wait on the waiting view; TryShow then opens the
 * pop-up. When the pop-up reports that it is hidden, Hide closes this screen and shows the banner.
 */
#include "game/subscription/vip_subscription_events_controller.h"

#include "game/ads/ads_manager.h"
#include "game/ads/dorvane_ads_manager.h"
#include "game/progress/base_game_wrapper.h"
#include "game/purchases/iap_manager.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/startup/tools_finder.h"
#include "game/subscription/show_vip_sub_pop_up.h"
#include "game/utilities/waiting_view.h"

namespace dorvane {
namespace {

Routine ShowWhenStartScreenStandsAlone(Handle<VipSubscriptionEventsControllerImpl> controller,
                                       Handle<QuillmarScreensManager> screensManager, float delay) {
  co_await Seconds(delay);
  co_await Until([screensManager] { return screensManager->OnlyStartScreenActive(); });
  // The routine runs on the waiting view and can outlast the controller, so the handle is tested
  // after both waits.
  if (controller) controller->TryShow();
}

}  // namespace

VipSubscriptionEventsControllerImpl::VipSubscriptionEventsControllerImpl(
    ShowVipSubPopUp& vipSubPopUp, QuillmarScreensManager& screensManager, WaitingView& waitingView,
    DorvaneAdsManager& dorvaneAdsManager)
    : _vipSubPopUp(vipSubPopUp),
      _screensManager(screensManager),
      _waitingView(waitingView),
      _dorvaneAdsManager(dorvaneAdsManager) {}

void VipSubscriptionEventsControllerImpl::Initialize() {
  _vipSubPopUp->OnScreenHidden.Subscribe(*this, [this] { Hide(); });
  _dorvaneAdsManager->SetDelayShowBanner(true);
  _waitingView->StartRoutine(ShowWhenStartScreenStandsAlone(*this, _screensManager, ShowDelay));
}

void VipSubscriptionEventsControllerImpl::TryShow() {
  // Ownership was tested when the controller was created, but a purchase may have been made during
  // the wait.
  if (ToolsFinder::Find().GetIAPManager().IsSubscribed()) return;
  _vipSubPopUp->ShowScreen();
}

void VipSubscriptionEventsControllerImpl::Hide() {
  BaseScreen::Hide();
  _dorvaneAdsManager->ShowBanner();
}

void VipSubscriptionEventsControllerImpl::Dispose() { _vipSubPopUp->OnScreenHidden.Unsubscribe(*this); }

std::shared_ptr<VipSubscriptionEventsController> VipSubscriptionEventsControllerFactory::Create() const {
  const int level = _gameWrapper.GetCurrentLevel();
  if (_gameWrapper.IsFirstLaunch()) _adsManager.SetNeedShowVipSubscription(false);
  const bool owned =
      _iapManager.IsPurchased(IAPProduct::VipSub) || _iapManager.IsPurchased(IAPProduct::VipSubMonth);
  // On level 20 the remainder is 0 and the offer is made whatever the flag says; on level 23 it
  // needs the flag. Clearing the flag here leaves later scenes to the level rule until something
  // sets it again. Owning either the weekly or the monthly product rules the offer out.
  if (!owned && !_gameWrapper.IsFirstLaunch() &&
      (level % ShowPerLevels == 0 || _adsManager.NeedShowVipSubscription())) {
    _adsManager.SetNeedShowVipSubscription(false);
    return std::make_shared<VipSubscriptionEventsControllerImpl>(_vipSubPopUp, _screensManager, _waitingView,
                                                                 _dorvaneAdsManager);
  }
  return std::make_shared<VipSubscriptionEventsControllerEmptyImpl>();
}

}  // namespace dorvane
