// Keeps a button that sells the subscription out of a subscriber's sight.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class IAPManager;

class VipSubscriptionButton : public Component {
 private:
  void OnEnable() override;

  Handle<IAPManager> _iapManager;
};

}  // namespace dorvane
