/*
 * Dresses the purchase button once, on creation, from the remote configuration and the localised
 * words.
 */
#include "game/offers/iap_change_button.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/config/quillmar_config.h"
#include "game/config/remote_config_factory.h"
#include "game/localization/localization.h"

namespace dorvane {

void IAPChangeButton::OnCreate() {
  _locClass = &QuillmarGameL10NFactory::Create();
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
  // Other values are no error: any text but "buy" gives TurnOff, and any colour but "red" the
  // green sprite.
  const bool buy = _quillmarConfig->NoAdsButtonText() == BuyText;
  purchaseButton->GetInChildren<Label>(true)->SetText(buy ? _locClass->Buy : _locClass->TurnOff);
  purchaseButton->Require<Image>().sprite =
      _quillmarConfig->NoAdsButtonColor() == RedColor ? redSprite : greenSprite;
}

}  // namespace dorvane
