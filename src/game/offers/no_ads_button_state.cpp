/*
 * Each enabling fetches the services afresh and then takes one of two roads. With No-Ads owned,
 * the panel's parts are switched off and nothing else is looked at; otherwise the two products are
 * tested separately, and Disable greys the button of one that cannot be sold. The click methods
 * feed the analytics and start no purchase.
 */
#include "game/offers/no_ads_button_state.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/analytics/analytics_manager.h"
#include "game/config/quillmar_config.h"
#include "game/config/remote_config_factory.h"
#include "game/progress/base_game_wrapper.h"
#include "game/purchases/iap_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void NoAdsButtonState::OnEnable() {
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
  ToolsFinder& tools = ToolsFinder::Find();
  _analyticsManager = tools.GetAnalyticsManager();
  _iapManager = tools.GetIAPManager();
  _gameWrapper = tools.GetGameWrapper();

  if (_iapManager->IsNoAdsPurchased()) {
    for (const char* part : {BackGroundName, PreviewName, ShowContent}) Owner().Child(part).SetActive(false);
    // Stopped as well, since a running animator could switch the parts on again.
    if (const Handle<Animator> animator = Owner().Get<Animator>()) animator->SetEnabled(false);
    return;
  }
  // Either reason is enough: an option of 0, or a store without the product.
  if (_quillmarConfig->NoAdsPopUpOptionIndex() == 0 || !_iapManager->ProductExists(IAPProduct::NoAds))
    Disable(NoAds);
  if (_quillmarConfig->VipSubOptionIndex() == 0 || !_iapManager->ProductExists(IAPProduct::VipSub))
    Disable(VipSubscribe);
}

// A part without a button is passed over too.
void NoAdsButtonState::Disable(std::string_view part) const {
  const Handle<Object> holder = Owner().Child(ShowContent).FindChild(part);
  if (!holder) return;
  if (const Handle<Button> button = holder->GetInChildren<Button>(true)) button->interactable = false;
}

void NoAdsButtonState::NoAdsClick() { _analyticsManager->NoAdsClicked(_gameWrapper->GetCurrentLevel()); }

void NoAdsButtonState::VipSubscribeClick() { _analyticsManager->VipSubscribeClicked(); }

}  // namespace dorvane
