// The offer schedule: on levels 5, 15, 25 and so on, once the start screen stands alone, it asks for the
// bundle and then for the special offer, which is on sale from level 15.
#pragma once

#include "game/offers/base_screen.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class AdsManager;
class IAPManager;
class IBaseGameWrapper;
class NoAdsBundleEventsController;
class NoAdsOfferEventsController;
class QuillmarScreensManager;
class WaitingView;

class NoAdsPresenter {
 public:
  virtual ~NoAdsPresenter() = default;
};

/// Holds handles to the scene's components, so that its routine, which runs on the waiting view, ends quietly
/// when the scene or the presenter has gone first.
class NoAdsPresenterImpl : public NoAdsPresenter, public Initialization, public Trackable {
 public:
  static constexpr int FirstLevelOfSaleOffer = 15;
  static constexpr int LevelsPerShow = 10;
  static constexpr int FirstLevelShow = 5;

  /// The bundle's controller must also be a `Screen`.
  NoAdsPresenterImpl(NoAdsOfferEventsController& offerController,
                     NoAdsBundleEventsController& bundleController, AdsManager& adsManager,
                     IBaseGameWrapper& gameWrapper, WaitingView& waitingView,
                     QuillmarScreensManager& screensManager, IAPManager& iapManager);

  void Initialize() override;

 private:
  static Routine ShowOffers(Handle<NoAdsPresenterImpl> presenter);

  Handle<NoAdsOfferEventsController> _offerController;
  Handle<Screen> _bundleController;
  Handle<AdsManager> _adsManager;
  Handle<IBaseGameWrapper> _gameWrapper;
  Handle<WaitingView> _waitingView;
  Handle<QuillmarScreensManager> _screensManager;
  Handle<IAPManager> _iapManager;
};

}  // namespace dorvane
