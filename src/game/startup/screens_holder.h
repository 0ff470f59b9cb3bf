// The level scene's interface as the composition root needs it, set in the scene.
#pragma once

#include "engine/ui/button.h"
#include "game/offers/no_ads_bundle.h"
#include "game/offers/no_ads_offer.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/rewards/dynamic_changeable_number.h"
#include "game/screens/reusable_screen.h"
#include "game/subscription/show_vip_sub_pop_up.h"

namespace dorvane {

// Narrows the start screen to the one button a caller needs, so that it need not know the
// component behind it.
class StartScreenView {
 public:
  virtual ~StartScreenView() = default;
  virtual Button& NoAdsButton() const = 0;
};

/// On the start screen.
class StartScreenHolderMono : public Component, public StartScreenView {
 public:
  Button& NoAdsButton() const override { return *noAdsButton; }

  // Must be set before NoAdsButton() is called, which dereferences it without a test.
  Handle<Button> noAdsButton;
};

// A plain set of scene handles. Each accessor dereferences its handle without a check and hands
// out a reference, so a handle has to be filled in the scene before its accessor is used.
struct ScreensHolder {
  StartScreenHolderMono& StartScreenHolder() const { return *startScreenHolder; }
  ReusableScreenHolderMono& ReusableScreenHolder() const { return *reusableScreenHolder; }
  NoAdsBundleHolderMono& NoAdsBundleView() const { return *noNoAdsBundleView; }
  NoAdsOfferHolderMono& NoAdsOfferView() const { return *noAdsOfferView; }
  // The return type is qualified because the method has the class's own name, which hides the
  // class inside this struct. DiamondCounter's type is qualified too, though its method is named
  // differently.
  dorvane::PurchaseProcessingScreen& PurchaseProcessingScreen() const { return *purchaseProcessingScreen; }
  ShowVipSubPopUp& VipSubscriptionScreen() const { return *vipSubscriptionScreen; }
  Object& BladeStorageButton() const { return *bladeStorageButton; }
  Object& DiamondParent() const { return *diamondParent; }
  Object& DiamondTemplate() const { return *diamondTemplate; }
  dorvane::DynamicChangeableNumber& DiamondCounter() const { return *diamondCounter; }

  Handle<StartScreenHolderMono> startScreenHolder;
  Handle<ReusableScreenHolderMono> reusableScreenHolder;
  // Read through NoAdsBundleView(). Unlike its neighbours, this field is not spelled like its
  // accessor.
  Handle<NoAdsBundleHolderMono> noNoAdsBundleView;
  Handle<NoAdsOfferHolderMono> noAdsOfferView;
  Handle<dorvane::PurchaseProcessingScreen> purchaseProcessingScreen;
  Handle<ShowVipSubPopUp> vipSubscriptionScreen;
  Handle<Object> bladeStorageButton;
  /// The parent of flying diamonds, over everything else.
  Handle<Object> diamondParent;
  Handle<Object> diamondTemplate;
  Handle<dorvane::DynamicChangeableNumber> diamondCounter;
};

}  // namespace dorvane
