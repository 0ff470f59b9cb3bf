/*
 * Gives a blade in return for an advert. The window passes the blade and the buy button that
 * opened it to its get button, which pays out through that button's panel once the advert's
 * callback runs. InitialCurrentProductInfo must therefore come before any click.
 */
#include "game/shop/booth/blade_offer_window.h"

#include "engine/animation/animator.h"
#include "game/shop/booth/blade_offers.h"
#include "game/shop/booth/native_shop.h"
#include "game/shop/product_showcase.h"
#include "game/shop/shop_tools.h"

namespace dorvane {
namespace {

void Close(Object& window) {
  // This only starts the closing clip; the window stays active until that clip ends.
  window.Require<Animator>().SetTrigger(NativeShopRewardProductWindow::NativeShopWindowClose);
}

}  // namespace

void NativeShopPopupGetButton::InitialProductInfo(ProductPtr product, NativeShopDefaultButton& button) {
  _currentProduct = std::move(product);
  _nativeShopDefaultButton = button;
}

void NativeShopPopupGetButton::GetProduct() {
  // The button can still be reached while the window closes on a blade just won.
  if (shop::IsOwned(*_currentProduct)) return;
  Analytics().UnlockClicked(std::to_string(_currentProduct->Id), 0, "Reward");
  // Nothing is given at the click: the blade is handed over only when the callback runs.
  shop::Ads().ShowRewarded("", {*this, [this] { Reward(); }});
}

void NativeShopPopupGetButton::Reward() {
  NativeShopProductPreView& panel = _nativeShopDefaultButton->Panel();
  // The panel grants its own blade, while the analytics below use the pointer held here, so both
  // must mean the same blade.
  panel.HandOver();
  _nativeShopDefaultButton->EnableCompletedMark();
  panel.Celebrate();
  _nativeShopDefaultButton->PlayProductSound();
  Analytics().NewItemApplied(SavedLevel(), std::to_string(_currentProduct->Id));
  Close(*nativeShopRewardWindow);
}

void NativeShopPopupNoThanksButton::CloseRewardWindow() { Close(*nativeShopRewardWindow); }

void NativeShopRewardProductWindow::InitialCurrentProductInfo(const ProductPtr& product,
                                                              NativeShopDefaultButton& button) {
  _currentProduct = product;
  _nativeShopDefaultButton = button;
  // Both calls read the fields set above, so those come first.
  UpdateUnlockProductButtonInfo();
  CreateProductModel();
}

void NativeShopRewardProductWindow::UpdateUnlockProductButtonInfo() {
  unlockProductButton->InitialProductInfo(_currentProduct, *_nativeShopDefaultButton);
}

void NativeShopRewardProductWindow::CreateProductModel() {
  // The window is reused, so the model from an earlier offer goes before the new one is placed.
  if (_newProductModel) _newProductModel->Destroy();
  _newProductModel = PlaceProductModel(*_currentProduct, *productModelSpawn, BoothBladeSize, BladeLift);
}

void ScreensRewardButtonState::OnEnable() {
  StartRoutine(shop::PollRewarded([this](bool isReady) {
    adsOffImage->SetActive(!isReady);
    Owner().Require<Button>().interactable = isReady;
  }));
}

}  // namespace dorvane
