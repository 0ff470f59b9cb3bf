/*
 * Runs the No-Ads offer from its request for a turn to the payment of its diamonds. CustomShow
 * picks the full or the sale price, and that choice travels as a bool through Show, Buy and
 * BoughtResult, so the price shown, the product bought and the flag set belong together. Diamonds
 * are paid through Grant, which a direct purchase and GrantOwed share, and its stored flags keep
 * the two from paying twice. The flight that follows a purchase is only for show, and Hide gives
 * the start screen back.
 */
#include "game/offers/no_ads_offer.h"

#include "game/ads/dorvane_ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/progress/base_game_wrapper.h"
#include "game/purchases/iap_manager.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/purchases/store_price.h"
#include "game/rewards/diamond_flight.h"
#include "game/rewards/dynamic_changeable_number.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/sound/sound_controller.h"
#include "game/utilities/small_helpers.h"
#include "game/utilities/waiting_view.h"

namespace dorvane {
namespace {

constexpr int DiamondsPerSprite = 1000;
constexpr Vec3 BurstRadius{300, 300, 0};
constexpr float FlightDepth = -300;

// Buying and granting both go through this mapping, so the flag that is set matches the product
// that was paid for.
IAPProduct ProductOf(bool sale) {
  return sale ? IAPProduct::NoAdsSpecialOfferSale : IAPProduct::NoAdsSpecialOffer;
}

}  // namespace

NoAdsOfferScreenImpl::NoAdsOfferScreenImpl(NoAdsOfferView& view, IAPManager& iapManager)
    : _view(view), _iapManager(iapManager) {}

void NoAdsOfferScreenImpl::ShowFullPrice() {
  ShowPrices(IAPProduct::NoAdsSpecialOffer, FullPriceFactor);
  _view->Background().SetActive(true);
  _view->Popup().SetActive(true);
  _view->Sale().SetActive(false);
}

void NoAdsOfferScreenImpl::ShowWithSale() {
  ShowPrices(IAPProduct::NoAdsSpecialOfferSale, SalePriceFactor);
  _view->Background().SetActive(true);
  _view->Popup().SetActive(true);
  _view->Sale().SetActive(true);
}

void NoAdsOfferScreenImpl::Hide() {
  _view->Background().SetActive(false);
  _view->Popup().SetActive(false);
  _view->Sale().SetActive(false);
}

// For a store price of 5, the full-price card shows an old price of 15 and the sale card one of
// 30.
void NoAdsOfferScreenImpl::ShowPrices(IAPProduct product, int oldPriceFactor) {
  FollowOfferPrices(*_iapManager, product, oldPriceFactor, _view->CurrentPrice(), _view->OldPrice());
  FollowBuyable(*_iapManager, _view->BuyButton(), product);
  _view->RewardText().SetText(TextExtensions::AddSpaceDelimiter(_view->DiamondCount()));
}

NoAdsOfferEventsControllerImpl::NoAdsOfferEventsControllerImpl(
    NoAdsOfferView& view, NoAdsOfferScreen& screen, IAPManager& iapManager, AnalyticsManager& analytics,
    SoundController& soundController, PurchaseProcessingScreen& purchaseProcessingScreen,
    QuillmarScreensManager& screensManager, WaitingView& waitingView, DiamondFlightController& diamondFlight,
    DynamicChangeableNumber& diamondCounter, DorvaneAdsManager& dorvaneAdsManager,
    IBaseGameWrapper& baseWrapper)
    : _view(view),
      _screen(screen),
      _iapManager(iapManager),
      _analytics(analytics),
      _soundController(soundController),
      _purchaseProcessingScreen(purchaseProcessingScreen),
      _screensManager(screensManager),
      _waitingView(waitingView),
      _diamondFlight(diamondFlight),
      _diamondCounter(diamondCounter),
      _dorvaneAdsManager(dorvaneAdsManager),
      _baseWrapper(baseWrapper) {
  // Nothing initialises this controller, so it listens from the start. The buyer is told before these
  // events, and has paid by then.
  _iapManager->OnOwnershipKnown.Subscribe(*this, &NoAdsOfferEventsControllerImpl::GrantOwed);
  // Which product was bought does not matter, as GrantOwed looks at both itself and skips those
  // already paid.
  _iapManager->OnProductPurchased.Subscribe(*this, [this](IAPProduct) { GrantOwed(); });
  // Covers a purchase the store already knows of, for which neither event might come again.
  GrantOwed();
}

void NoAdsOfferEventsControllerImpl::CustomShow(bool sale) {
  if (sale) {
    ShowWithSale();
  } else {
    ShowFullPrice();
  }
}

void NoAdsOfferEventsControllerImpl::ShowFullPrice() {
  // Raised before the turn is asked for, so NeedShow() is already true while the offer waits
  // behind another screen.
  _needShow = true;
  BaseScreen::TryShow(Callback<>(*this, [this] { Show(false); }));
}

void NoAdsOfferEventsControllerImpl::ShowWithSale() {
  _needShow = true;
  BaseScreen::TryShow(Callback<>(*this, [this] { Show(true); }));
}

void NoAdsOfferEventsControllerImpl::Show(bool sale) {
  // No-Ads may have been bought while the offer waited for its turn. Hide then gives the turn back
  // and lowers _needShow, which would otherwise stay raised.
  if (_iapManager->IsNoAdsPurchased()) {
    Hide();
    return;
  }
  _screensManager->HideStartScreen();
  if (sale) {
    _screen.ShowWithSale();
  } else {
    _screen.ShowFullPrice();
  }
  _view->BuyButton().clicked.Subscribe(*this, sale ? &NoAdsOfferEventsControllerImpl::BuyForSalePrice
                                                   : &NoAdsOfferEventsControllerImpl::BuyForFullPrice);
  _view->CloseButton().clicked.Subscribe(*this, &NoAdsOfferEventsControllerImpl::CloseButtonClicked);
  _analytics->NoAdsOfferShown(Level(), sale);
}

void NoAdsOfferEventsControllerImpl::Buy(bool sale) {
  _purchaseProcessingScreen->ShowScreen();
  _iapManager->BuyProduct(ProductOf(sale), IAPProductCartType::SpecialOfferScreen,
                          Callback<bool>(*this, [this, sale](bool result) { BoughtResult(sale, result); }));
  _soundController->ButtonClick();
  _analytics->NoAdsOfferGetButtonClicked(Level(), sale);
}

void NoAdsOfferEventsControllerImpl::CloseButtonClicked() {
  Hide();
  _view->CloseButton().clicked.Unsubscribe(*this);
  _view->BuyButton().clicked.Unsubscribe(*this);
  _soundController->ButtonClick();
}

void NoAdsOfferEventsControllerImpl::BoughtResult(bool sale, bool result) {
  _purchaseProcessingScreen->HideScreen();
  if (result) {
    // Paid before the flight starts, so leaving the level in the middle of it costs the player
    // nothing. A GrantOwed that runs afterwards finds the flag set and leaves the counter's text
    // to the flight.
    Grant(ProductOf(sale));
    _dorvaneAdsManager->HideBanner();
    _waitingView->StartRoutine(Reward(*this));
  } else {
    _analytics->NoAdsOfferFail();
    Hide();
  }
}

Routine NoAdsOfferEventsControllerImpl::Reward(Handle<NoAdsOfferEventsControllerImpl> self) {
  self->BurstFromCard();
  co_await Seconds(0.5f);
  // The controller may have been destroyed during the wait, so the handle is tested after each
  // one. An undisturbed flight hides the offer 2.5 s after it began: 0.5 s for the burst and 2 s
  // for the way to the counter.
  if (!self) co_return;
  self->FlyToCounter();
  co_await Seconds(2);
  if (self) self->Hide();
}

void NoAdsOfferEventsControllerImpl::BurstFromCard() {
  // Neither button may be used during the flight: a second purchase could start, or the card could
  // close under the diamonds.
  _view->BuyButton().interactable = false;
  _view->CloseButton().interactable = false;
  _diamondFlight.SetEmptyTransform(_view->DiamondStartPoint());
  // 100000 diamonds make 100 sprites. The division drops the remainder, so a count below 1000
  // would give none.
  _diamondFlight.SetDiamonds(_view->DiamondCount() / DiamondsPerSprite);
  _diamondFlight.RunDiamondsFromPoint(BurstRadius, Vec3{0}, 0.05f, 0.5f, false, 0, 0, FlightDepth);
}

void NoAdsOfferEventsControllerImpl::FlyToCounter() {
  const Vec3 counter = _diamondCounter->Owner().Position() - Vec3{0, 0, 20};
  _diamondFlight.RunDiamondsFromPoint(BurstRadius, counter, 0.1f, 0.5f, true, 0, 0, FlightDepth);
  _diamondCounter->SetDeltaNumber(0.5f, 0.7f, _view->DiamondCount(), false);
}

bool NoAdsOfferEventsControllerImpl::Grant(IAPProduct product) {
  // Each product has its own flag, so buying one does not use up the other's diamonds. The first
  // call for a product finds 0, writes 1 and pays; a later one finds 1 and changes nothing.
  const char* key = product == IAPProduct::NoAdsSpecialOfferSale ? SaleGrantedKey : GrantedKey;
  if (_baseWrapper->GetInt(key, 0) != 0) return false;
  _baseWrapper->SetInt(key, 1);
  _baseWrapper->SetCurrencyAmount(_view->DiamondCount());
  return true;
}

// The advert policy hides the banner of an owner by itself, and may not have started yet.
void NoAdsOfferEventsControllerImpl::GrantOwed() {
  // The counter is rewritten from the stored amount only when something was paid just now, as no
  // flight will bring it up to date.
  for (const bool sale : {false, true}) {
    const IAPProduct product = ProductOf(sale);
    if (_iapManager->IsPurchased(product) && Grant(product))
      _diamondCounter->TextComponent().SetText(
          TextExtensions::AddSpaceDelimiter(_baseWrapper->GetCurrencyAmount()));
  }
}

int NoAdsOfferEventsControllerImpl::Level() const { return _baseWrapper->GetCurrentLevel(); }

void NoAdsOfferEventsControllerImpl::Hide() {
  // Lowered before the start screen returns, so whatever reacts to that screen and asks NeedShow()
  // hears that the offer is over.
  _needShow = false;
  _screen.Hide();
  _screensManager->ShowStartScreen();
  BaseScreen::Hide();
}

}  // namespace dorvane
