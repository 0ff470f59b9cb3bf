// Gets back what was bought on another device. Only the iPhone's store restores, so on any other platform the
// button takes itself away whenever it is switched on.
#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace dorvane {

class AnalyticsManager;
class IAPManager;
class PurchaseProcessingScreen;
class ToolsFinder;

class RestoreButton : public Component {
 public:
  void RestorePurchasesClick();
  void SuccessfulRestored();
  void FailRestored();

 private:
  void OnEnable() override;
  void OnStart() override;

  Handle<AnalyticsManager> _analyticsManager;
  Handle<PurchaseProcessingScreen> _purchaseProcessingScreen;
  Handle<IAPManager> _iapManager;
  Handle<Button> _button;
  Handle<ToolsFinder> _toolsFinder;
};

}  // namespace dorvane
