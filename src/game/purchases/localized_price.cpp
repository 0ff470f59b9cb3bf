#include "game/purchases/localized_price.h"

#include <fmt/format.h>

#include "game/purchases/iap_manager.h"
#include "game/purchases/store_price.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void LocalizedPrice::OnStart() {
  _iaPinitialize = ToolsFinder::Find().GetIAPManager();
  _text = Owner().Require<Label>();
  // Kept before the first Write, so that each later one starts from the label's own words and not
  // from an earlier price.
  _textLabel = _text->Text();
  Write(StandInPrice(isFakePrice ? FakePrice : Price));
  FollowPrice(*_iaPinitialize, *this, IAPProduct::NoAds,
              [this](services::Price known, const std::string& iso) { Write(PriceWithIso(known, iso)); });
}

void LocalizedPrice::Write(const std::string& price) {
  _text->SetText(saveText ? _textLabel + " " + price : price);
}

}  // namespace dorvane
