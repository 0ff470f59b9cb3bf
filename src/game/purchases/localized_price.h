// Writes the No-Ads product's price into its label, after the label's own words when `saveText` is set.
// Until the store knows the price, which it may tell late, a stand-in shows: "1.99 USD", or "7.99 USD" for a
// price struck out.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/prelude.h"
#include "services/store/price.h"

namespace dorvane {

class IAPManager;

class LocalizedPrice : public Component {
 public:
  static constexpr services::Price Price{199}, FakePrice{799};

  bool isFakePrice = false;
  bool saveText = false;

 private:
  void OnStart() override;
  void Write(const std::string& price);

  Handle<IAPManager> _iaPinitialize;
  std::string _textLabel;
  Handle<Label> _text;
};

}  // namespace dorvane
