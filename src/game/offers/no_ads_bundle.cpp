/*
 * Offers a skin, and a blade if one is left, in a bundle with No-Ads, and hands them over once it
 * is owned. TryShow picks the prizes and asks the pop-up queue for a turn, and Show runs when that
 * comes. A tap on the buy button stores the offered ids before the purchase begins. Grant works
 * from those ids alone, so it serves both the purchase result and an ownership that is reported
 * later, and a stored flag lets it through only once.
 */
#include "game/offers/no_ads_bundle.h"

#include "game/ads/dorvane_ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/offers/no_ads_offer.h"
#include "game/progress/base_game_wrapper.h"
#include "game/purchases/iap_manager.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/purchases/store_price.h"
#include "game/rewards/product_prize.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/screens/reusable_screen.h"
#include "game/shop/products_container.h"
#include "game/sound/sound_controller.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {
namespace {

// The models' sizes in the pop-up's units. The skin faces the player: its parent sways a little.
constexpr float SkinScale = 400, BladeScale = 320;
constexpr Vec3 SkinOffset{0, -170, -150}, BladeOffset{0, -40, -50};
// Stored when no blade is offered, and also the default for a missing key. It works as long as no
// product has this id.
constexpr int NoBlade = -1;

}  // namespace

NoAdsBundleScreenImpl::NoAdsBundleScreenImpl(NoAdsBundleView& view, IAPManager& iapManager)
    : _view(view), _iapManager(iapManager) {}

void NoAdsBundleScreenImpl::Show() {
  // Prices and the buy button's state are set up before the pop-up is switched on.
  FollowOfferPrices(*_iapManager, IAPProduct::NoAdsBundle, OldPriceFactor, _view->CurrentPrice(),
                    _view->OldPrice());
  FollowBuyable(*_iapManager, _view->BuyButton(), IAPProduct::NoAdsBundle);
  _view->Background().SetActive(true);
  _view->Popup().SetActive(true);
}

void NoAdsBundleScreenImpl::Hide() {
  _view->Background().SetActive(false);
  _view->Popup().SetActive(false);
}

NoAdsBundleEventsControllerImpl::NoAdsBundleEventsControllerImpl(
    NoAdsBundleView& view, NoAdsBundleScreen& screen, IAPManager& iapManager,
    ProductsContainer& productsContainer, AnalyticsManager& analytics, SoundController& soundController,
    PurchaseProcessingScreen& purchaseProcessingScreen, Object& bladeStorageButton,
    QuillmarScreensManager& screensManager, GameObjectRotator& /*rotator*/,
    DorvaneAdsManager& dorvaneAdsManager, ReusableScreen& reusableScreen, IBaseGameWrapper& baseGameWrapper,
    NoAdsOfferEventsController& noAdsOfferEventsController)
    : _view(view),
      _screen(screen),
      _iapManager(iapManager),
      _productsContainer(productsContainer),
      _analytics(analytics),
      _soundController(soundController),
      _purchaseProcessingScreen(purchaseProcessingScreen),
      _bladeStorageButton(bladeStorageButton),
      _screensManager(screensManager),
      _dorvaneAdsManager(dorvaneAdsManager),
      _reusableScreen(reusableScreen),
      _baseGameWrapper(baseGameWrapper),
      _noAdsOfferEventsController(noAdsOfferEventsController) {}

void NoAdsBundleEventsControllerImpl::Initialize() {
  _view->CloseButton().clicked.Subscribe(*this, &NoAdsBundleEventsControllerImpl::CloseButtonClicked);
  _view->BuyButton().clicked.Subscribe(*this, &NoAdsBundleEventsControllerImpl::BuyButtonClicked);
  // The purchase layer tells the buyer first, who has granted by then.
  _iapManager->OnOwnershipKnown.Subscribe(*this, &NoAdsBundleEventsControllerImpl::GrantOwed);
  _iapManager->OnProductPurchased.Subscribe(*this, [this](IAPProduct product) {
    if (product == IAPProduct::NoAdsBundle) GrantOwed();
  });
  // Covers an ownership that was already known before the subscriptions above were made.
  GrantOwed();
}

void NoAdsBundleEventsControllerImpl::Dispose() {
  _view->CloseButton().clicked.Unsubscribe(*this);
  _view->BuyButton().clicked.Unsubscribe(*this);
  _iapManager->OnOwnershipKnown.Unsubscribe(*this);
  _iapManager->OnProductPurchased.Unsubscribe(*this);
}

void NoAdsBundleEventsControllerImpl::TryShow() {
  ProductPtr skin;
  // The bundle needs a skin: with none left to offer, the queue is never asked.
  if (!_productsContainer->TryGetUnavailableSkin(skin)) return;
  ProductPtr blade;
  // The priority blade is offered until it is bought; the same call looks it up. After that the
  // pointer is cleared first, so a failed search leaves no blade instead of one already owned.
  if (_productsContainer->IsProductBought(PriorityBladeID, blade)) {
    blade = nullptr;
    _productsContainer->TryGetUnavailableBlade(blade);
  }
  // Kept in members because Show runs later, when the queue gives the turn, and the buy button
  // needs them too.
  _currentSkinProduct = skin;
  _currentBladeProduct = blade;
  _view->BladeReward().SetActive(blade != nullptr);
  // The base class has to be named: the override declared here hides its overload that takes a
  // callback.
  BaseScreen::TryShow(Callback<>(*this, [this] { Show(); }));
}

void NoAdsBundleEventsControllerImpl::Show() {
  PlaceModels();
  _screensManager->HideStartScreen();
  _reusableScreen.HideLevelText();
  _screen.Show();
  _analytics->NoAdsBundleShown(Level());
}

void NoAdsBundleEventsControllerImpl::PlaceModels() {
  for (Object* parent : {&_view->SkinParent(), &_view->BladeParent()}) {
    // Clears the models of an earlier showing, which would otherwise stand inside the new ones.
    // The loop runs over a copy, since destroying a child may change the parent's own list.
    for (Object* child : std::vector(parent->Children())) child->Destroy();
  }
  Object& skin = PlacePrizeModel(*_currentSkinProduct, _view->SkinParent(), SkinScale, SkinOffset);
  MeshUtils::DisableShadows(skin);
  if (_currentBladeProduct) {
    Object& blade = PlacePrizeModel(*_currentBladeProduct, _view->BladeParent(), BladeScale, BladeOffset);
    MeshUtils::DisableShadows(blade);
  }
}

void NoAdsBundleEventsControllerImpl::CloseButtonClicked() {
  _soundController->ButtonClick();
  Hide();
}

void NoAdsBundleEventsControllerImpl::BuyButtonClicked() {
  // Stored before the purchase starts, so that Grant finds the right prizes even if the result
  // never reaches this pop-up and ownership is only learned later.
  _baseGameWrapper->SetInt(OfferedSkinKey, _currentSkinProduct->Id);
  _baseGameWrapper->SetInt(OfferedBladeKey, _currentBladeProduct ? _currentBladeProduct->Id : NoBlade);
  // Comes before BuyProduct: if the result arrived during that call, showing the screen afterwards
  // would leave it up.
  _purchaseProcessingScreen->ShowScreen();
  _iapManager->BuyProduct(IAPProduct::NoAdsBundle, IAPProductCartType::SpecialOfferScreen,
                          Callback<bool>(*this, [this](bool result) { BoughtResult(result); }));
  _soundController->ButtonClick();
  _analytics->NoAdsBundleGetButtonClicked(Level());
}

void NoAdsBundleEventsControllerImpl::BoughtResult(bool result) {
  if (result) {
    Grant();
    _dorvaneAdsManager->HideBanner();
    Hide();
  } else {
    // The pop-up stays open after a failure, so the player can try again or close it.
    _analytics->NoAdsBundleFail();
  }
  _purchaseProcessingScreen->HideScreen();
}

void NoAdsBundleEventsControllerImpl::Grant() {
  if (_baseGameWrapper->GetInt(GrantedKey, 0) != 0) return;
  // Set before anything is handed over, so a call that arrives through SelectedEvent or a second
  // purchase event returns at the check above.
  _baseGameWrapper->SetInt(GrantedKey, 1);
  for (const char* key : {OfferedSkinKey, OfferedBladeKey}) {
    // With a skin id of 12 and a blade id of -1, product 12 is marked as bought and made active,
    // and the blade is skipped.
    const ProductPtr product = ProductById(_baseGameWrapper->GetInt(key, NoBlade));
    if (!product) continue;
    _productsContainer->SetBoughtProduct(product->GroupId, product->Id, true);
    _productsContainer->SetActiveProduct(product->TypeId, product->Id);
    product->SelectedEvent.Raise();
  }
  _bladeStorageButton->SetActive(true);
}

// The advert policy hides the banner of an owner by itself, and may not have started yet.
void NoAdsBundleEventsControllerImpl::GrantOwed() {
  if (_iapManager->IsPurchased(IAPProduct::NoAdsBundle)) Grant();
}

ProductPtr NoAdsBundleEventsControllerImpl::ProductById(int id) const {
  for (const ProductPtr& product : _productsContainer->Products()) {
    if (product->Id == id) return product;
  }
  return nullptr;
}

int NoAdsBundleEventsControllerImpl::Level() const { return _baseGameWrapper->GetCurrentLevel(); }

void NoAdsBundleEventsControllerImpl::Hide() {
  _screen.Hide();
  _reusableScreen.ShowLevelText();
  // The start screen stays hidden while the separate No-Ads offer still needs to show.
  if (!_noAdsOfferEventsController.NeedShow()) _screensManager->ShowStartScreen();
  // Must come last: it raises the event that lets the next pop-up show, and the screen changes
  // above would then come on top of that one.
  BaseScreen::Hide();
}

}  // namespace dorvane
