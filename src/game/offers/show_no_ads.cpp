/*
 * Decides whether a pop-up is due on a level and, in a separate call, shows the chosen variant and
 * holds the banner back until HideScreen. The decision keeps its memory, the last level shown and
 * the put-off flag, in the game wrapper's saved integers. OnStart must run before either, since it
 * fetches the config and managers they use.
 */
#include "game/offers/show_no_ads.h"

#include "game/ads/dorvane_ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/config/quillmar_config.h"
#include "game/config/remote_config_factory.h"
#include "game/localization/localization.h"
#include "game/progress/base_game_wrapper.h"
#include "game/purchases/iap_manager.h"
#include "game/startup/tools_finder.h"
#include "services/ads/ad_service.h"

namespace dorvane {
namespace {

services::AdEvents& BannerEvents() { return Use<services::AdService>().Events(services::AdType::Banner); }

}  // namespace

void ShowNoAds::OnStart() {
  ToolsFinder& tools = ToolsFinder::Find();
  _dorvaneAdsManager = tools.GetDorvaneAdsManager();
  _baseGameWrapper = tools.GetGameWrapper();
  _analyticsManager = tools.GetAnalyticsManager();
  _iAPManager = tools.GetIAPManager();
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
}

// Covers a pop-up destroyed while showing, as the callback captures this object.
void ShowNoAds::OnDestroy() { BannerEvents().Loaded.Unsubscribe(*this); }

void ShowNoAds::ShowNoAdsScreen() {
  const int option = _quillmarConfig->NoAdsPopUpOptionIndex();
  if (option - 1 < 0 || options.empty()) return;
  const auto index = static_cast<std::size_t>(option - 1);
  // Options count from 1, so 2 picks options[1]; a number past the end falls back to the first
  // variant.
  options[index < options.size() ? index : 0]->SetActive(true);
  _analyticsManager->NoAdsPopUpShown(_baseGameWrapper->GetCurrentLevel());
  _dorvaneAdsManager->HideBanner();
  // A banner that finishes loading while the pop-up is up is hidden again.
  BannerEvents().Loaded.Subscribe(*this, [this] { _dorvaneAdsManager->HideBanner(); });
}

void ShowNoAds::HideScreen() {
  // Unsubscribing comes first, or a banner that loads from here on would be hidden again.
  BannerEvents().Loaded.Unsubscribe(*this);
  _dorvaneAdsManager->DisplayBanner();
}

bool ShowNoAds::IsShowScreen(int currentLevelNumber, bool delay) {
  const int start = _quillmarConfig->NoAdsPopUpLevelStart();
  const int frequency = _quillmarConfig->NoAdsPopUpDisplayFrequency();
  const int option = _quillmarConfig->NoAdsPopUpOptionIndex();
  // A remainder with the level's sign; a frequency of 0 leaves the level whole.
  const int remainder = frequency == 0 ? currentLevelNumber : currentLevelNumber % frequency;
  // With start 5 and frequency 3 this holds on 5, 6, 9 and 12; with frequency 0, on 5 alone.
  const bool due = currentLevelNumber >= start && (currentLevelNumber == start || remainder == 0);
  const bool eligible = due && !_iAPManager->IsNoAdsPurchased() && option != 0 &&
                        currentLevelNumber != IsShowLevel() && !QuillmarGameL10NFactory::Create().IsChinese &&
                        _iAPManager->ProductExists(IAPProduct::NoAds);
  if (eligible) {
    if (delay) {
      SetIsDelay(true);
      return false;
    }
    // Remembered so that the next question about the same level finds it no longer eligible.
    SetIsShowLevel(currentLevelNumber);
    return true;
  }
  // Reached when the level itself is not eligible: a pop-up put off earlier takes its turn, and
  // clearing the flag spends it.
  if (IsDelay()) {
    SetIsDelay(false);
    SetIsShowLevel(currentLevelNumber);
    return true;
  }
  return false;
}

int ShowNoAds::IsShowLevel() const { return _baseGameWrapper->GetInt(IsShowLevelNoAdsShowing, 0); }

void ShowNoAds::SetIsShowLevel(int level) const { _baseGameWrapper->SetInt(IsShowLevelNoAdsShowing, level); }

bool ShowNoAds::IsDelay() const { return _baseGameWrapper->GetInt(IsDelayNoAdsShowing, 0) == 1; }

void ShowNoAds::SetIsDelay(bool delay) const { _baseGameWrapper->SetInt(IsDelayNoAdsShowing, delay ? 1 : 0); }

}  // namespace dorvane
