// The offer schedule: on levels 5, 15, 25 and so on, once the start screen stands alone, it asks for the
// bundle and then for the special offer, which is on sale from level 15.
#pragma once

#include "game/startup/life_cycle.h"

namespace dorvane {

class AdsManager;
class IAPManager;
class IBaseGameWrapper;
class NoAdsBundleEventsController;
class NoAdsOfferEventsController;
class QuillmarScreensManager;
class Screen;
class WaitingView;

class NoAdsPresenter {
 public:
  virtual ~NoAdsPresenter() = default;
};

class NoAdsPresenterImpl : public NoAdsPresenter, public Initialization {
 public:
  static constexpr int FirstLevelOfSaleOffer = 15;
  static constexpr int LevelsPerShow = 10;
  static constexpr int FirstLevelShow = 5;

  /// The bundle's controller must also be a `Screen`.
  NoAdsPresenterImpl(NoAdsOfferEventsController& offerController,
                     NoAdsBundleEventsController& bundleController, AdsManager& adsManager,
                     IBaseGameWrapper& gameWrapper, WaitingView& waitingView,
                     QuillmarScreensManager& screensManager, IAPManager& iapManager)
      : _offerController(offerController),
        _bundleController(bundleController),
        _adsManager(adsManager),
        _gameWrapper(gameWrapper),
        _waitingView(waitingView),
        _screensManager(screensManager),
        _iapManager(iapManager) {}

  void Initialize() override;

 private:
  Routine ShowOffers();

  NoAdsOfferEventsController& _offerController;
  NoAdsBundleEventsController& _bundleController;
  AdsManager& _adsManager;
  IBaseGameWrapper& _gameWrapper;
  WaitingView& _waitingView;
  QuillmarScreensManager& _screensManager;
  IAPManager& _iapManager;
};

}  // namespace dorvane
