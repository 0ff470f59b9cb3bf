#include "game/purchases/localized_price.h"

#include <fmt/format.h>

#include "game/purchases/iap_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void LocalizedPrice::OnStart() {
  _iaPinitialize = ToolsFinder::Find().GetIAPManager();
  _text = Owner().Require<Label>();
  _textLabel = _text->Text();
  std::string price = isFakePrice ? FakePrice : Price;
  _iaPinitialize->TryGetLocalizedPriceWithIso(IAPProduct::NoAds,
                                              [&price](services::Price known, const std::string& iso) {
                                                price = fmt::format("{} {}", known.ToString(), iso);
                                              });
  _text->SetText(saveText ? _textLabel + " " + price : price);
}

}  // namespace dorvane
