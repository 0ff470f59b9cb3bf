// Starts the attribution service, turns the install's conversion data into user properties, and notes
// purchases in the log.
#pragma once

#include <memory>
#include <string>

#include "game/analytics/analytics_manager.h"
#include "game/analytics/game_properties.h"
#include "game/prelude.h"
#include "game/purchases/iap_listener.h"

namespace dorvane {

class AppsFlyerMonoBehaviour : public Component, public IAPListener, public SingletonInitialization {
 public:
  void Construct(std::shared_ptr<GameProperties> gameProperties,
                 const Handle<AnalyticsManager>& ferrocadeAnalytics);
  void Initialize() override;

  void OnPurchaseSuccessful(const CompletedPurchase& purchase) override;

 private:
  void Listen();
  void HandleConversionData(const std::string& conversionData);

  std::shared_ptr<GameProperties> _gameProperties;
  Handle<AnalyticsManager> _analyticsManager;
};

}  // namespace dorvane
