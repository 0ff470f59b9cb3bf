// The pop-up that offers for an advert a blade which the player cannot afford.
#pragma once

#include "game/shop/product.h"

namespace dorvane {

class NativeShopDefaultButton;

class NativeShopPopupGetButton : public Component {
 public:
  void InitialProductInfo(ProductPtr product, NativeShopDefaultButton& button);
  void GetProduct();

  Handle<Object> nativeShopRewardWindow;

 private:
  void Reward();

  ProductPtr _currentProduct;
  Handle<NativeShopDefaultButton> _nativeShopDefaultButton;
};

class NativeShopPopupNoThanksButton : public Component {
 public:
  void CloseRewardWindow();

  Handle<Object> nativeShopRewardWindow;
};

class NativeShopRewardProductWindow : public Component {
 public:
  /// The trigger of its animator whose clip ends in DisableCurrentWindow.
  static constexpr char NativeShopWindowClose[] = "NativeShopWindowClose";

  void InitialCurrentProductInfo(const ProductPtr& product, NativeShopDefaultButton& button);
  void DisableCurrentWindow() { Owner().SetActive(false); }
  void UpdateUnlockProductButtonInfo();
  void CreateProductModel();

  Handle<NativeShopPopupGetButton> unlockProductButton;
  Handle<Object> productModelSpawn;

 private:
  ProductPtr _currentProduct;
  Handle<NativeShopDefaultButton> _nativeShopDefaultButton;
  Handle<Object> _newProductModel;
};

/// On an advert button: greys it, and shows its marker, while no advert can be shown.
class ScreensRewardButtonState : public Component {
 public:
  Handle<Object> adsOffImage;

 private:
  void OnEnable() override;
};

}  // namespace dorvane
