#include "game/offers/no_ads_presenter.h"

#include "game/offers/no_ads_bundle.h"
#include "game/offers/no_ads_offer.h"
#include "game/progress/base_game_wrapper.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/utilities/waiting_view.h"

namespace dorvane {

void NoAdsPresenterImpl::Initialize() {
  const int level = _gameWrapper.GetCurrentLevel();
  if ((level + (LevelsPerShow - FirstLevelShow)) % LevelsPerShow != 0) return;
  _waitingView.StartRoutine(ShowOffers());
}

Routine NoAdsPresenterImpl::ShowOffers() {
  co_await Seconds(1);
  co_await Until([this] { return _screensManager.OnlyStartScreenActive(); });
  dynamic_cast<Screen&>(_bundleController).TryShow();
  _offerController.CustomShow(_gameWrapper.GetCurrentLevel() >= FirstLevelOfSaleOffer);
}

}  // namespace dorvane
