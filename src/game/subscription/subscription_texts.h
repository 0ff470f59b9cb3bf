// The texts round the VIP subscription that carry a store price. Each shows a fixed price until the store
// knows the real one, and follows the store's price whenever it comes.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/prelude.h"
#include "services/store/price.h"

namespace dorvane {

/// The subscription's terms, with the weekly price and the store's name put in.
class MainTextOfTermsL10N : public Component {
 public:
  static constexpr char PricePattern[] = "%price%";
  static constexpr char StoreAccountPattern[] = "%storeAccount%";
  static constexpr char PrivacyPolicyPattern[] = "%privacyPolicy%.";
  static constexpr char GooglePlay[] = "Google Play";

  std::string privacyUrl, termsUrl;

  void ShowPrivacyPolicy() const;
  void ShowTermsOfService() const;

  /// Puts `price` and the store's name in, and takes the privacy placeholder out where it ends a sentence,
  /// its link being below; within one, as some languages have it, it becomes `privacyPolicy`, the link's
  /// words.
  static std::string Fill(std::string text, const std::string& price, std::string_view privacyPolicy);

 private:
  void OnStart() override;
};

/// Puts the weekly subscription's price before its own words: "4.99 USD / WEEK".
class SubscriptionLocalizePrice : public Component {
 private:
  void OnStart() override;
  void Write(const std::string& price);

  Handle<Label> _text;
  std::string _localizationText;
};

}  // namespace dorvane
