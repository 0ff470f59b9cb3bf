// The older No-Ads pop-up's road in the level scene. Its own rule decides, once the start screen stands
// alone, whether this level opens it; a variant that closes, by its close button or after a purchase, leads
// back to the start screen with the banner.
#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"
#include "game/purchases/iap_products.h"

namespace dorvane {

class PurchaseProcessor;

/// Beside `ShowNoAds`, on the pop-up's root.
class NoAdsPopUpRoute : public Component {
 public:
  /// Bound to each variant's `HidePopUp`.
  void Closed();

 private:
  void OnStart() override;
  Routine OpenWhenDue();
};

/// A variant's buy button: the store sells No-Ads, and the variant's `PurchaseProcessor` pays its diamonds.
class NoAdsPurchaseButton : public Component {
 public:
  Handle<PurchaseProcessor> processor;

 private:
  void OnEnable() override;
  void OnStart() override;
  void Buy();
};

}  // namespace dorvane
