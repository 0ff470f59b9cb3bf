#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/shop/product.h"

namespace dorvane {

/// Shows off the grand prize, which the player already has by then.
class DailyMissionsRewardPopupMono : public Component {
 public:
  /// Ignored for no product, or while it is shown.
  void Show(const ProductPtr& product);

  Event<> OnClaimButtonClickedEvent;

  Handle<Object> prizeParent;
  Handle<Button> claimButton;
  Handle<Label> title, claimText;

 private:
  void OnStart() override;
  void Hide();

  Handle<Object> _prize;
};

}  // namespace dorvane
