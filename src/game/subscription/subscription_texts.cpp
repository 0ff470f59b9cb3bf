/*
 * Keeps the wording found on a label as a template and builds the label's text from it again for
 * each price. On start a component reads its label, writes it with the fallback price, then gives
 * FollowPrice a callback that writes the store's price the same way. The template must be read
 * before the first write, because writing replaces the placeholders or the bare words it holds.
 */
#include "game/subscription/subscription_texts.h"

#include "engine/device/device.h"
#include "game/localization/localization.h"
#include "game/purchases/iap_manager.h"
#include "game/purchases/store_price.h"
#include "game/startup/tools_finder.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {
namespace {

constexpr services::Price FallbackPrice{199};

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not found again without end.
void ReplaceAll(std::string& text, std::string_view pattern, std::string_view by) {
  for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + by.size())) {
    text.replace(at, pattern.size(), by);
  }
}

}  // namespace

void MainTextOfTermsL10N::OnStart() {
  if (privacyUrl.empty()) UtilsDorvane::LogAndCrash("Privacy URL is empty");
  auto& label = Owner().Require<Label>();
  const std::string authored = label.Text();
  const std::string privacyPolicy = Localized(&ILocalizedUI::PrivacyPolicy);
  label.SetText(Fill(authored, StandInPrice(FallbackPrice), privacyPolicy));
  FollowPrice(ToolsFinder::Find().GetIAPManager(), *this, IAPProduct::VipSub,
              [&label, authored, privacyPolicy](services::Price price, const std::string& iso) {
                label.SetText(Fill(authored, PriceWithIso(price, iso), privacyPolicy));
              });
}

std::string MainTextOfTermsL10N::Fill(std::string text, const std::string& price,
                                      std::string_view privacyPolicy) {
  ReplaceAll(text, PricePattern, price);
  ReplaceAll(text, StoreAccountPattern, GooglePlay);
  // The form with the full stop goes first; after the bare placeholder had been replaced it would
  // match nothing. The bare form is the same constant cut short: sizeof also counts the closing
  // null, so taking 2 off drops the full stop as well.
  ReplaceAll(text, PrivacyPolicyPattern, "");
  ReplaceAll(text, std::string_view(PrivacyPolicyPattern).substr(0, sizeof PrivacyPolicyPattern - 2),
             privacyPolicy);
  return text;
}

void MainTextOfTermsL10N::ShowPrivacyPolicy() const { Use<Device>().OpenUrl(privacyUrl); }

void MainTextOfTermsL10N::ShowTermsOfService() const { Use<Device>().OpenUrl(termsUrl); }

void SubscriptionLocalizePrice::OnStart() {
  _text = Owner().Require<Label>();
  _localizationText = _text->Text();
  Write(StandInPrice(FallbackPrice));
  FollowPrice(ToolsFinder::Find().GetIAPManager(), *this, IAPProduct::VipSub,
              [this](services::Price price, const std::string& iso) { Write(PriceWithIso(price, iso)); });
}

void SubscriptionLocalizePrice::Write(const std::string& price) {
  _text->SetText(fmt::format("{} / {}", price, _localizationText));
}

}  // namespace dorvane
