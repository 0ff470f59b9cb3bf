/*
 * Builds the controllers of the scene from the components that toolsFinder hands out, and then
 * runs their life cycle. Build first makes the objects, passing to each constructor the ones made
 * before it, and only then enters them in the life-cycle lists. OnStart calls Build before it
 * initialises anything, so an Initialize can count on every object being constructed, but not on
 * those later in the list being initialised. OnFrame and OnDisable then work through the lists for
 * updates and disposal.
 */
#include "game/startup/game_installer.h"

#include "game/ads/ads_manager.h"
#include "game/ads/dorvane_ads_manager.h"
#include "game/levels/game_manager.h"
#include "game/levels/map_builder.h"
#include "game/offers/no_ads_button_controller.h"
#include "game/offers/no_ads_presenter.h"
#include "game/offers/screens_controller.h"
#include "game/purchases/iap_manager.h"
#include "game/rewards/diamond_flight.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/shop/products_container.h"
#include "game/sound/sound_controller.h"
#include "game/sound/sound_players.h"
#include "game/startup/tools_finder.h"
#include "game/subscription/show_vip_sub_pop_up.h"
#include "game/subscription/vip_subscription_events_controller.h"
#include "game/utilities/game_object_rotator.h"
#include "game/utilities/waiting_view.h"

namespace dorvane {

void GameInstaller::OnStart() {
  Build();
  for (Initialization* object : _initializations) object->Initialize();
  IBaseGameWrapper& gameWrapper = toolsFinder->GetGameWrapper();
  // Done after the loop, so that during each Initialize the launch still counts as the first. An
  // error in the loop leaves the mark unset.
  if (gameWrapper.IsFirstLaunch()) gameWrapper.SetFirstLaunch();
}

void GameInstaller::Build() {
  auto& dorvaneAdsManager = toolsFinder->GetDorvaneAdsManager();
  auto& gameManager = toolsFinder->GetGameManager();
  auto& mapBuilder = toolsFinder->GetMapBuilder();
  auto& screensManager = toolsFinder->GetScreensManager();
  auto& iapManager = toolsFinder->GetIAPManager();
  auto& adsManager = toolsFinder->GetAdsManager();
  auto& gameWrapper = toolsFinder->GetGameWrapper();
  auto& waitingView = toolsFinder->GetWaitingView();
  auto& productsContainer = toolsFinder->GetProductsContainer();
  auto& analyticsManager = toolsFinder->GetAnalyticsManager();
  auto& soundController = toolsFinder->GetSoundController();
  // CrystalSoundController fills Instance in its OnCreate, which must have run by now; this copy
  // would not notice a later one.
  const Handle<ISoundController> crystalSound = CrystalSoundController::Instance;

  // Make returns a plain reference, while the owner is _objects. Its untyped pointers still run
  // the right destructor, because each was made as a shared_ptr to the real type.
  auto& rotator = Make<GameObjectRotatorImpl>();
  auto& diamondFlight =
      Make<DiamondFlightControllerImpl>(screens.DiamondParent(), screens.DiamondTemplate(), crystalSound);
  auto& reusableScreen = Make<ReusableScreenImpl>(screens.ReusableScreenHolder());
  // Keep holds a share of what the factory creates, so that the reference stays valid after this
  // statement.
  auto& vipController =
      Keep(VipSubscriptionEventsControllerFactory(iapManager, gameWrapper, screens.VipSubscriptionScreen(),
                                                  screensManager, waitingView, dorvaneAdsManager, adsManager)
               .Create());
  Button& noAdsButton = screens.StartScreenHolder().NoAdsButton();
  auto& noAdsButtonController = Make<NoAdsButtonControllerImpl>(
      noAdsButton, noAdsButton.Owner().Require<Animator>(), iapManager, screensManager, soundController,
      analyticsManager, screens.PurchaseProcessingScreen(), dorvaneAdsManager, gameWrapper);
  auto& offerScreen = Make<NoAdsOfferScreenImpl>(screens.NoAdsOfferView(), iapManager);
  auto& offerController = Make<NoAdsOfferEventsControllerImpl>(
      screens.NoAdsOfferView(), offerScreen, iapManager, analyticsManager, soundController,
      screens.PurchaseProcessingScreen(), screensManager, waitingView, diamondFlight,
      screens.DiamondCounter(), dorvaneAdsManager, gameWrapper);
  auto& bundleScreen = Make<NoAdsBundleScreenImpl>(screens.NoAdsBundleView(), iapManager);
  auto& bundleController = Make<NoAdsBundleEventsControllerImpl>(
      screens.NoAdsBundleView(), bundleScreen, iapManager, productsContainer, analyticsManager,
      soundController, screens.PurchaseProcessingScreen(), screens.BladeStorageButton(), screensManager,
      rotator, dorvaneAdsManager, reusableScreen, gameWrapper, offerController);
  // Comes after both controllers, which it takes as arguments; the bundle's controller in turn
  // needs the offer's.
  auto& noAdsPresenter = Make<NoAdsPresenterImpl>(offerController, bundleController, adsManager, gameWrapper,
                                                  waitingView, screensManager, iapManager);
  // The queue listens to its pop-ups in this order.
  std::vector<Handle<Screen>> popUps{bundleController, offerController, dynamic_cast<Screen&>(vipController)};
  auto& screensController = Make<ScreensControllerImpl>(std::move(popUps));

  // The order of these calls is the order of every round, so moving a line changes initialisation,
  // updates and disposal together. The last four objects come from toolsFinder and are not in
  // _objects: they are driven from here but not owned.
  Add(diamondFlight);
  Add(rotator);
  Add(screensController);
  Add(vipController);
  Add(noAdsButtonController);
  Add(bundleScreen);
  Add(bundleController);
  Add(offerScreen);
  Add(offerController);
  Add(noAdsPresenter);
  Add(screensManager);
  Add(dorvaneAdsManager);
  Add(mapBuilder);
  Add(gameManager);
}

void GameInstaller::OnFrame() { UpdateEach(_updatables); }

void GameInstaller::OnDisable() {
  // Runs in the order of the Add calls, not in reverse, so diamondFlight's turn comes before that
  // of the objects added after it.
  for (IDisposable* object : _disposables) object->Dispose();
}

}  // namespace dorvane
