// Writes the No-Ads product's price into its label, after the label's own words when `saveText` is set.
// Until the store knows the price, a stand-in shows: "1.99 USD", or "7.99 USD" for a price struck out.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/prelude.h"

namespace dorvane {

class IAPManager;

class LocalizedPrice : public Component {
 public:
  static constexpr char Price[] = "1.99 USD";
  static constexpr char FakePrice[] = "7.99 USD";

  bool isFakePrice = false;
  bool saveText = false;

 private:
  void OnStart() override;

  Handle<IAPManager> _iaPinitialize;
  std::string _textLabel;
  Handle<Label> _text;
};

}  // namespace dorvane
