/*
 * Shows a product's cell as locked, owned or selected and handles its clicks. DetermineStatus asks
 * the catalogue and remembers the answer in _productAvailable, on which OnClick relies. A click
 * makes the product active, has the shelves refreshed, and sets off the hero's bounce and a sound.
 * During an unlock, touches are blocked by ShowFinalParticlesEvent and released by
 * SendUpdateEvent, so the second must follow the first.
 */
#include "game/shop/skins/product_cell.h"

#include "engine/animation/animator.h"
#include "game/shop/product_showcase.h"
#include "game/shop/shop_tools.h"
#include "game/shop/skins/character_preview.h"
#include "game/shop/skins/exclusive_products.h"
#include "game/shop/skins/store_data.h"
#include "game/shop/skins/switch_shelf_type.h"
#include "game/shop/skins/unlock_random_product.h"

namespace dorvane {
namespace {

constexpr float SkinSize = 250, PartSize = 200;

StoreCharacterPreView& Preview() {
  return RequireObject(SkinShop::CharacterViewName).Require<StoreCharacterPreView>();
}

}  // namespace

// Asks afresh, whereas _productAvailable holds the answer of the last DetermineStatus.
bool ProductModelMonoBehaviour::GetAvailableProduct() const { return shop::IsOwned(*_product); }

void ProductModelMonoBehaviour::OnStartCalled() {
  DetermineStatus();
  if (const auto exclusive = Owner().Get<ExclusiveProductModel>()) exclusive->CheckAvailableProduct();
}

void ProductModelMonoBehaviour::DetermineStatus() {
  // A subscription that ends takes its skins back, so a cell may have to lock again.
  _productAvailable = GetAvailableProduct();
  // The model is made the first time the product is found owned. Later changes just show or hide
  // it, so there is no second copy.
  if (_productAvailable && !_currentObjectPreview) ShowModel();
  if (_currentObjectPreview) _currentObjectPreview->SetActive(_productAvailable);
  Owner().Require<Image>().sprite = _productAvailable ? productActiveSprite : _lockedSprite;
  // Must follow the sprite set above, since selecting replaces it with the selected one.
  if (shop::Catalogue().IsProductActive(ProductTypeId(), ProductId())) SelectedProduct();
}

void ProductModelMonoBehaviour::ShowModel() {
  const float size = ProductTypeId() == ProductsContainer::SkinId ? SkinSize : PartSize;
  // A skin with a scale of 2 becomes 500. The position below is multiplied by the x scale, so an
  // offset of 0.1 becomes 50 and grows with the model.
  const Vec3 scale = _product->Object3DScale * size;
  _currentObjectPreview =
      PlaceProductModel(*_product, *pointSpawn, 0)
          .SetLocalPosition(_product->Object3DPosition * scale.x + axis::Back * ModelDepth)
          .SetLocalScale(scale);
}

void ProductModelMonoBehaviour::SelectedProduct() {
  shop::Catalogue().SetActiveProduct(ProductTypeId(), ProductId());
  _product->SelectedEvent.Raise();
  UpdateButtonSkin();
}

void ProductModelMonoBehaviour::UpdateButtonSkin() {
  Owner().Require<Image>().sprite = productSelectedSprite;
}

void ProductModelMonoBehaviour::OnClick() {
  // A product gained since the last DetermineStatus still counts as locked here.
  if (!_productAvailable) return;
  SelectedProduct();
  // Comes after the selection is saved, so that the cells are updated with the new active product.
  FindComponent<SwitchShelfType>()->UpdateAllProducts();
  Preview().CurrentCharacterModel()->Require<Animator>().SetTrigger(
      StoreCharacterPreView::CharacterBounceTrigger);
  auto& sounds = ShopSoundsMonoBehaviour::Find();
  exclusiveProduct ? sounds.SwitchExclusiveItemSound() : sounds.SwitchDefaultItemSound();
}

void ProductModelMonoBehaviour::SetAvailableProduct() {
  shop::Catalogue().SetBoughtProduct(ProductGroupId(), ProductId(), true);
  shop::Catalogue().SetActiveProduct(ProductTypeId(), ProductId());
  // Refreshes _productAvailable; without it the OnClick below would return at once for a product
  // just gained.
  DetermineStatus();
  OnClick();
}

// Makes a whole new copy of the hero, because the preview does not alter the one it has.
void ProductModelMonoBehaviour::UpdateCharacterView() { Preview().InstantiateCharacterOnScene(); }

void ProductModelMonoBehaviour::ShowFinalParticlesEvent() {
  UnlockRandomProduct::ShowParticlesEffects(*beginParticles);
  // Keeps other clicks out until SendUpdateEvent.
  SkinShop::BlockTouches(true);
}

void ProductModelMonoBehaviour::ShowParticlesEvent() {
  UnlockRandomProduct::ShowParticlesEffects(*finalParticles);
}

void ProductModelMonoBehaviour::SendUpdateEvent() {
  // Runs before OnClick, which does nothing unless the cell is marked as owned by then.
  FindComponent<UnlockRandomProduct>()->ResultUnlockedProducts();
  SkinShop::BlockTouches(false);
  OnClick();
}

}  // namespace dorvane
