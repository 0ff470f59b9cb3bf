/*
 * Checks for a subscription at each enabling and switches its own object off if one is active.
 */
#include "game/subscription/vip_subscription_button.h"

#include "game/purchases/iap_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void VipSubscriptionButton::OnEnable() {
  _iapManager = ToolsFinder::Find().GetIAPManager();
  Owner().SetActive(!_iapManager->IsSubscribed());
}

}  // namespace dorvane
