/*
 * Checks the level once at initialization and, on an offer level, gives the waiting view a routine
 * that asks the two offer controllers in turn. The routine can outlive the objects it works with,
 * so it holds them through handles and tests those again after each wait.
 */
#include "game/offers/no_ads_presenter.h"

#include "game/ads/ads_manager.h"
#include "game/offers/no_ads_bundle.h"
#include "game/offers/no_ads_offer.h"
#include "game/progress/base_game_wrapper.h"
#include "game/purchases/iap_manager.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/utilities/waiting_view.h"

namespace dorvane {

// The reference cast throws std::bad_cast when the bundle's controller is no Screen.
NoAdsPresenterImpl::NoAdsPresenterImpl(NoAdsOfferEventsController& offerController,
                                       NoAdsBundleEventsController& bundleController, AdsManager& adsManager,
                                       IBaseGameWrapper& gameWrapper, WaitingView& waitingView,
                                       QuillmarScreensManager& screensManager, IAPManager& iapManager)
    : _offerController(offerController),
      _bundleController(dynamic_cast<Screen&>(bundleController)),
      _adsManager(adsManager),
      _gameWrapper(gameWrapper),
      _waitingView(waitingView),
      _screensManager(screensManager),
      _iapManager(iapManager) {}

void NoAdsPresenterImpl::Initialize() {
  const int level = _gameWrapper->GetCurrentLevel();
  // Adding 5 moves the offer levels onto multiples of 10: level 15 gives 20 and passes, level 7
  // gives 12 and returns.
  if ((level + (LevelsPerShow - FirstLevelShow)) % LevelsPerShow != 0) return;
  _waitingView->StartRoutine(ShowOffers(*this));
}

Routine NoAdsPresenterImpl::ShowOffers(Handle<NoAdsPresenterImpl> presenter) {
  co_await Seconds(1);
  if (!presenter) co_return;
  const Handle<QuillmarScreensManager> screensManager = presenter->_screensManager;
  // Named before the wait: a lambda that holds a handle must not be written inside `co_await`.
  std::function<bool()> startScreenAlone = [screensManager] {
    // A manager that has gone also ends the wait; the check after it tells the two cases apart.
    return !screensManager || screensManager->OnlyStartScreenActive();
  };
  co_await Until(std::move(startScreenAlone));
  if (!presenter || !screensManager) co_return;
  presenter->_bundleController->TryShow();
  presenter->_offerController->CustomShow(presenter->_gameWrapper->GetCurrentLevel() >=
                                          FirstLevelOfSaleOffer);
}

}  // namespace dorvane
