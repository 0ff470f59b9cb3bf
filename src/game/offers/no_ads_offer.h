// The No-Ads special offer: No-Ads and 100 000 diamonds, at its full price or on sale. The diamonds are paid
// once for each of the two products, whether the purchase comes back at once or only at a later launch.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/offers/base_screen.h"
#include "game/purchases/iap_products.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class AnalyticsManager;
class DiamondFlightController;
class DorvaneAdsManager;
class DynamicChangeableNumber;
class IAPManager;
class IBaseGameWrapper;
class PurchaseProcessingScreen;
class QuillmarScreensManager;
class SoundController;
class WaitingView;

class NoAdsOfferView {
 public:
  virtual ~NoAdsOfferView() = default;
  virtual Object& Background() const = 0;
  virtual Object& Popup() const = 0;
  virtual Object& Sale() const = 0;
  virtual Object& Holder() const = 0;
  virtual Button& CloseButton() const = 0;
  virtual Button& BuyButton() const = 0;
  virtual Label& CurrentPrice() const = 0;
  virtual Label& OldPrice() const = 0;
  virtual Object& DiamondStartPoint() const = 0;
  virtual Label& RewardText() const = 0;
  virtual int DiamondCount() const = 0;
};

class NoAdsOfferHolderMono : public Component, public NoAdsOfferView {
 public:
  Object& Background() const override { return *background; }
  Object& Popup() const override { return *popup; }
  Object& Sale() const override { return *sale; }
  Object& Holder() const override { return *holder; }
  Button& CloseButton() const override { return *closeButton; }
  Button& BuyButton() const override { return *buyButton; }
  Label& CurrentPrice() const override { return *currentPrice; }
  Label& OldPrice() const override { return *oldPrice; }
  Object& DiamondStartPoint() const override { return *diamondStartPoint; }
  Label& RewardText() const override { return *rewardText; }
  int DiamondCount() const override { return 100000; }

  Handle<Object> background, popup, sale, holder;
  Handle<Button> closeButton, buyButton;
  Handle<Label> currentPrice, oldPrice;
  Handle<Object> diamondStartPoint;
  Handle<Label> rewardText;
};

class NoAdsOfferScreen {
 public:
  virtual ~NoAdsOfferScreen() = default;
  virtual void ShowFullPrice() = 0;
  virtual void ShowWithSale() = 0;
  virtual void Hide() = 0;
};

class NoAdsOfferScreenImpl : public NoAdsOfferScreen, public Initialization, public IDisposable {
 public:
  /// The old prices are these many times the store's.
  static constexpr int FullPriceFactor = 3, SalePriceFactor = 6;

  NoAdsOfferScreenImpl(NoAdsOfferView& view, IAPManager& iapManager);

  void Initialize() override {}
  void Dispose() override {}
  void ShowFullPrice() override;
  void ShowWithSale() override;
  void Hide() override;

 private:
  void ShowPrices(IAPProduct product, int oldPriceFactor);

  Handle<NoAdsOfferView> _view;
  Handle<IAPManager> _iapManager;
};

class NoAdsOfferEventsController {
 public:
  virtual ~NoAdsOfferEventsController() = default;
  /// From the offer's request for a turn until it hides.
  virtual bool NeedShow() const = 0;
  virtual void CustomShow(bool sale) = 0;
};

class NoAdsOfferEventsControllerImpl : public BaseScreen, public NoAdsOfferEventsController {
 public:
  /// Set once the diamonds of that product have been paid.
  static constexpr char GrantedKey[] = "NoAdsSpecialOfferGranted";
  static constexpr char SaleGrantedKey[] = "NoAdsSpecialOfferSaleGranted";

  NoAdsOfferEventsControllerImpl(NoAdsOfferView& view, NoAdsOfferScreen& screen, IAPManager& iapManager,
                                 AnalyticsManager& analytics, SoundController& soundController,
                                 PurchaseProcessingScreen& purchaseProcessingScreen,
                                 QuillmarScreensManager& screensManager, WaitingView& waitingView,
                                 DiamondFlightController& diamondFlight,
                                 DynamicChangeableNumber& diamondCounter,
                                 DorvaneAdsManager& dorvaneAdsManager, IBaseGameWrapper& baseWrapper);

  bool NeedShow() const override { return _needShow; }
  void CustomShow(bool sale) override;
  void Hide() override;

 private:
  void ShowFullPrice();
  void ShowWithSale();
  void Show(bool sale);
  void BuyForFullPrice() { Buy(false); }
  void BuyForSalePrice() { Buy(true); }
  void Buy(bool sale);
  void CloseButtonClicked();
  void BoughtResult(bool sale, bool result);
  /// The diamonds' flight, on the level's routines. It holds the pop-up by a handle, and ends if that goes
  /// first.
  static Routine Reward(Handle<NoAdsOfferEventsControllerImpl> self);
  void BurstFromCard();
  void FlyToCounter();
  /// Pays the product's diamonds unless they have been paid; true when it paid them now.
  bool Grant(IAPProduct product);
  /// Pays for either product that was bought and never paid for, as a purchase that came back late is.
  void GrantOwed();
  int Level() const;

  Handle<NoAdsOfferView> _view;
  NoAdsOfferScreen& _screen;
  Handle<IAPManager> _iapManager;
  Handle<AnalyticsManager> _analytics;
  Handle<SoundController> _soundController;
  Handle<PurchaseProcessingScreen> _purchaseProcessingScreen;
  Handle<QuillmarScreensManager> _screensManager;
  Handle<WaitingView> _waitingView;
  DiamondFlightController& _diamondFlight;
  Handle<DynamicChangeableNumber> _diamondCounter;
  Handle<DorvaneAdsManager> _dorvaneAdsManager;
  Handle<IBaseGameWrapper> _baseWrapper;
  bool _needShow = false;
};

}  // namespace dorvane
