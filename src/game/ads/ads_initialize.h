// Starts the advert service. No advert is loaded before the first level scene asks.
#pragma once

#include <memory>
#include <string>

#include "game/prelude.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

struct InitializationAds {
  static void StartInitialization();
};

class IAdsInitializeView {
 public:
  virtual ~IAdsInitializeView() = default;

  virtual void StartAdsInit() = 0;
};

class IAdsInitializePresenter {
 public:
  virtual ~IAdsInitializePresenter() = default;

  virtual void AdsInit(const std::string& key) = 0;
};

class AdsInitializePresenterImpl : public IAdsInitializePresenter {
 public:
  /// Needs nothing of its view once it is made.
  explicit AdsInitializePresenterImpl(IAdsInitializeView& /*view*/) {}

  /// The key that the service gets is the one in the settings.
  void AdsInit(const std::string& /*key*/) override { InitializationAds::StartInitialization(); }
};

class AdsInitialize : public Component, public IAdsInitializeView, public SingletonInitialization {
 public:
  void Initialize() override;
  void StartAdsInit() override { _adsInitializePresenter->AdsInit(_ironSourceProductionKey); }

  /// Stops the program when the key is empty.
  void SetIronSourceProductionKey(std::string key);

 private:
  std::unique_ptr<IAdsInitializePresenter> _adsInitializePresenter;
  std::string _ironSourceProductionKey;
};

}  // namespace dorvane
