// The base of tests of adverts and purchases: the real start-up and services, and then, in place of a level,
// a counter of buttons that ask for each kind of advert and product. The loading screen is gone by then.
#pragma once

#include "engine/scene/scenes.h"
#include "game/ads/ads_manager.h"
#include "game/ads/dorvane_ads_manager.h"
#include "services/conditions.h"
#include "support/game_test.h"

namespace dorvane {

using services::Condition;
using services::Service;

class CounterTest : public GameTest {
 protected:
  /// Starts the game, or reloads the counter as a level would be. Its buttons are "Interstitial", "Rewarded",
  /// "BuyNoAds", "BuyVip" and "Restore".
  void OpenCounter();

  static void Set(Service service, Condition condition) {
    Use<services::Conditions>().Set(service, condition);
  }
  static AdsManager& Ads() { return *FindComponent<AdsManager>(); }
  static DorvaneAdsManager& Policy() { return *FindComponent<DorvaneAdsManager>(); }
  static IAPManager& Purchases() { return *FindComponent<IAPManager>(); }

  /// Taps one of the counter's buttons, and then one of the store's sheet.
  void Shop(std::string_view button, std::string_view choice = "Button_StoreBuy");

  /// What the buttons were told since the last call, such as "Rewarded" or "BuyVip false".
  std::vector<std::string> TakeAnswers() { return std::exchange(_answers, {}); }

 private:
  void BuildCounter(Scene& scene);

  std::vector<std::string> _answers;
};

}  // namespace dorvane
