// Starts the social service, and stops time while one of its windows covers the game.
#pragma once

#include "game/prelude.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class FacebookInit : public Component, public SingletonInitialization {
 public:
  void Initialize() override;
  /// Advertiser tracking stays as the service starts it.
  static void SetAdvertiserTrackingEnabled() {}

 private:
  static void InitCallback();
  static void OnHideGame(bool isGameShown);
};

}  // namespace dorvane
