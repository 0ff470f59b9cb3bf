// The No-Ads bundle: No-Ads, the first skin the player lacks and a blade, offered while some skin is not
// owned. Its items are granted once, whether the purchase comes back at once or only at a later launch.
#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/offers/base_screen.h"
#include "game/shop/product.h"
#include "game/startup/life_cycle.h"
#include "game/utilities/game_object_rotator.h"

namespace dorvane {

class AnalyticsManager;
class DorvaneAdsManager;
class IAPManager;
class IBaseGameWrapper;
class NoAdsOfferEventsController;
class ProductsContainer;
class PurchaseProcessingScreen;
class QuillmarScreensManager;
class ReusableScreen;
class SoundController;

class NoAdsBundleView {
 public:
  virtual ~NoAdsBundleView() = default;
  virtual Object& Background() const = 0;
  virtual Object& Popup() const = 0;
  virtual Object& SkinParent() const = 0;
  virtual Object& BladeParent() const = 0;
  virtual Button& CloseButton() const = 0;
  virtual Button& BuyButton() const = 0;
  virtual Label& CurrentPrice() const = 0;
  virtual Label& OldPrice() const = 0;
  virtual Object& BladeReward() const = 0;
  virtual Object& NoAdsReward() const = 0;
};

class NoAdsBundleHolderMono : public Component, public NoAdsBundleView {
 public:
  Object& Background() const override { return *background; }
  Object& Popup() const override { return *popup; }
  Object& SkinParent() const override { return *skinParent; }
  Object& BladeParent() const override { return *bladeParent; }
  Button& CloseButton() const override { return *closeButton; }
  Button& BuyButton() const override { return *buyButton; }
  Label& CurrentPrice() const override { return *currentPrice; }
  Label& OldPrice() const override { return *oldPrice; }
  Object& BladeReward() const override { return *bladeReward; }
  Object& NoAdsReward() const override { return *noAdsReward; }

  Handle<Object> background, popup, skinParent, bladeParent;
  Handle<Button> closeButton, buyButton;
  Handle<Label> currentPrice, oldPrice;
  Handle<Object> bladeReward, noAdsReward;
};

class NoAdsBundleScreen {
 public:
  virtual ~NoAdsBundleScreen() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class NoAdsBundleScreenImpl : public NoAdsBundleScreen, public Initialization, public IDisposable {
 public:
  /// The old price is this many times the store's.
  static constexpr int OldPriceFactor = 2;

  NoAdsBundleScreenImpl(NoAdsBundleView& view, IAPManager& iapManager);

  void Initialize() override {}
  void Dispose() override {}
  /// The prices, when the store knows them, and then the pop-up.
  void Show() override;
  void Hide() override;

 private:
  Handle<NoAdsBundleView> _view;
  Handle<IAPManager> _iapManager;
};

class NoAdsBundleEventsController {
 public:
  virtual ~NoAdsBundleEventsController() = default;
};

class NoAdsBundleEventsControllerImpl : public BaseScreen,
                                        public NoAdsBundleEventsController,
                                        public Initialization,
                                        public IDisposable {
 public:
  static constexpr int PriorityBladeID = 505;
  // What the bundle on sale holds, and whether it has been handed over. A purchase that comes back only at a
  // later launch has no pop-up waiting for it, and is granted from these.
  static constexpr char OfferedSkinKey[] = "NoAdsBundleSkin";
  static constexpr char OfferedBladeKey[] = "NoAdsBundleBlade";
  static constexpr char GrantedKey[] = "NoAdsBundleGranted";

  /// The rotator goes unused: the skin faces the player on a card that sways it, as turning it round would
  /// show its back half the time.
  NoAdsBundleEventsControllerImpl(NoAdsBundleView& view, NoAdsBundleScreen& screen, IAPManager& iapManager,
                                  ProductsContainer& productsContainer, AnalyticsManager& analytics,
                                  SoundController& soundController,
                                  PurchaseProcessingScreen& purchaseProcessingScreen,
                                  Object& bladeStorageButton, QuillmarScreensManager& screensManager,
                                  GameObjectRotator& rotator, DorvaneAdsManager& dorvaneAdsManager,
                                  ReusableScreen& reusableScreen, IBaseGameWrapper& baseGameWrapper,
                                  NoAdsOfferEventsController& noAdsOfferEventsController);

  void Initialize() override;
  void Dispose() override;
  /// Asks for a turn when some skin is not owned.
  void TryShow() override;
  void Hide() override;

 private:
  void Show();
  void PlaceModels();
  void CloseButtonClicked();
  void BuyButtonClicked();
  void BoughtResult(bool result);
  /// Hands over what was on sale, unless that has been done.
  void Grant();
  /// Grants a bundle that was paid for and never handed over.
  void GrantOwed();
  ProductPtr ProductById(int id) const;
  int Level() const;

  Handle<NoAdsBundleView> _view;
  NoAdsBundleScreen& _screen;
  Handle<IAPManager> _iapManager;
  Handle<ProductsContainer> _productsContainer;
  Handle<AnalyticsManager> _analytics;
  Handle<SoundController> _soundController;
  Handle<PurchaseProcessingScreen> _purchaseProcessingScreen;
  Handle<Object> _bladeStorageButton;
  Handle<QuillmarScreensManager> _screensManager;
  Handle<DorvaneAdsManager> _dorvaneAdsManager;
  ReusableScreen& _reusableScreen;
  Handle<IBaseGameWrapper> _baseGameWrapper;
  NoAdsOfferEventsController& _noAdsOfferEventsController;
  ProductPtr _currentSkinProduct;
  ProductPtr _currentBladeProduct;
};

}  // namespace dorvane
