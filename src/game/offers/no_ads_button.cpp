/*
 * Turns the remote option into one button variant each time the panel is enabled, then hands that
 * variant a level for its mark. Refresh fetches the services and the configuration again on each
 * enabling, and has to run before the option is read. IsOffered keeps no state, so the start
 * screen's button can apply the same test.
 */
#include "game/offers/no_ads_button.h"

#include "engine/storage/preferences.h"
#include "game/analytics/analytics_manager.h"
#include "game/config/quillmar_config.h"
#include "game/config/remote_config_factory.h"
#include "game/localization/localization.h"
#include "game/progress/base_game_wrapper.h"
#include "game/purchases/iap_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void NoAdsButton::ShowNotification(int currentLevel) {
  if (currentLevel >= levelWhichWhoButton) notification->SetActive(true);
}

void NoAdsButtonChanger::OnCreate() { Refresh(); }

void NoAdsButtonChanger::Refresh() {
  ToolsFinder& tools = ToolsFinder::Find();
  _iaPinitialize = tools.GetIAPManager();
  _analytics = tools.GetAnalyticsManager();
  _gameWrapper = tools.GetGameWrapper();
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
  _currentLevel = Use<Preferences>().GetInt("Level", 0);
}

void NoAdsButtonChanger::OnEnable() {
  // Read before Refresh overwrites it, so the mark goes by the level stored at the previous
  // refresh, the first being OnCreate's.
  const int level = _currentLevel;
  Refresh();
  const int option = _quillmarConfig->NoAdsPopUpOptionIndex();
  if (!IsOffered(*_iaPinitialize, *_quillmarConfig) || buttonOptions.empty()) {
    for (const Handle<Object>& option : buttonOptions) option->SetActive(false);
    return;
  }
  // An option past the last variant has none of its own, and takes the first.
  const auto index = static_cast<std::size_t>(option - 1);
  // With three variants, option 2 gives index 1, while option 5 gives index 4 and falls back to 0.
  Object& variant = *buttonOptions[index < buttonOptions.size() ? index : 0];
  variant.SetActive(true);
  variant.Require<NoAdsButton>().ShowNotification(level);
}

// A negative option counts as none, just as 0 does.
bool NoAdsButtonChanger::IsOffered(const IAPManager& store, const QuillmarConfig& config) {
  return !store.IsNoAdsPurchased() && config.NoAdsPopUpOptionIndex() > 0 &&
         !QuillmarGameL10NFactory::Create().IsChinese;
}

void NoAdsButtonChanger::NoAdsButtonClick() { _analytics->NoAdsClicked(_gameWrapper->GetCurrentLevel()); }

}  // namespace dorvane
