/*
 * Fills the storage grid from the catalogue, draws each cell as closed, available or active, and
 * dresses the hero of the preview. When the screen is enabled, it copies the grid template and
 * adds one cell for each product of the target type; a cell then draws itself as it starts. A
 * click on the choose button goes to its cell, which updates the catalogue, and from there to the
 * preview and back to the grid, which redraws its cells. The catalogue is the one place where the
 * choice is kept, so the views read it again and are not told what changed.
 */
#include "game/shop/storage/blade_storage.h"

#include "engine/ui/scroll_view.h"
#include "game/shop/look/hero_look.h"
#include "game/shop/product_showcase.h"
#include "game/shop/shop_tools.h"
#include "game/shop/storage/blade_transform.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr float BladeSize = 170, HeroSize = 185, HeroHeight = 130;

bool IsActive(const ProductPtr& product) {
  return shop::Catalogue().IsProductActive(product->TypeId, product->Id);
}

void Remove(const Handle<Object>& object) {
  if (object) object->SetActive(false).Destroy();
}

}  // namespace

void ShopStorageProductModel::InitialProductViewStatus() {
  // A reference into the image, so that assigning to it changes what the cell shows.
  Sprite& icon = Owner().Child(0).Require<Image>().sprite;
  if (!shop::IsOwned(*CurrentProductInfo)) {
    icon = closedProductIcon;
    return;
  }
  // This method runs again after each choice, and without the check every run would put another
  // model into the cell.
  if (!_model) _model = PlaceProductModel(*CurrentProductInfo, *spawnGameObjectPoint, BladeSize, BladeLift);
  chooseProductButton->SetActive(true);
  icon = IsActive(CurrentProductInfo) ? activeProductIcon : availableProductSprite;
}

void ShopStorageProductModel::SetActiveProduct() {
  shop::Catalogue().SetActiveProduct(CurrentProductInfo->TypeId, CurrentProductInfo->Id);
}

void ShopStorageProductModel::UpdateCharacterView() {
  RequireObject(ShopStorageCharacterView::ObjectName)
      .Require<ShopStorageCharacterView>()
      .UpdateCharacterModel();
}

void ShopStorageProductModel::InitialAllProductsViewStatus() {
  Owner().GetInParents<ShopStorageProductsInitial>()->InitialAllProductsViewStatus();
}

void ShopStorageProductChoose::ChooseCurrentProductCallback() {
  ShopStorageProductModel& cell = *Owner().GetInParents<ShopStorageProductModel>();
  cell.InvokeProductEvent();
  // This must come before the next two calls, because both ask the catalogue which product is
  // active.
  cell.SetActiveProduct();
  cell.UpdateCharacterView();
  cell.InitialAllProductsViewStatus();
  PlayClick();
}

void ShopStorageProductsInitial::OnCreate() {
  closeButton->clicked.Subscribe(*this, &ShopStorageProductsInitial::ButtonCloseClicked);
}

void ShopStorageProductsInitial::OnEnable() {
  Remove(_newContentView);
  // The handles go together with the old grid, so that a later refresh does not reach cells that
  // were removed.
  _productsView.clear();
  // The copy stays dormant until its cells have their products, since a cell reads
  // CurrentProductInfo when it starts.
  _newContentView = contentView->CopyDormant(scrollPanel);
  for (const ProductPtr& product : shop::Catalogue().Products()) {
    if (product->TypeId != targetTypeId) continue;
    Object& cell = productView->Copy(_newContentView).SetName(fmt::format("Blade-{}", product->Id));
    _productsView.emplace_back(cell.Require<ShopStorageProductModel>())->CurrentProductInfo = product;
  }
  // Beyond the start of its travel, so that the view shows the first blades.
  UiRect& content = _newContentView->Wake().Require<UiRect>().SetAnchoredPosition({OptimalRectPositionX, 0});
  scrollPanel->Require<ScrollView>().content = content;
}

void ShopStorageProductsInitial::InitialAllProductsViewStatus() {
  for (const auto& cell : _productsView) cell->InitialProductViewStatus();
}

void ShopStorageProductsInitial::ButtonCloseClicked() {
  PlayClick();
  QuillmarScreensManager& screens = ToolsFinder::Find().GetScreensManager();
  screens.ShowStartScreen();
  screens.HideBladeStorageScreen();
}

void ShopStorageCharacterView::UpdateCharacterModel() {
  const auto& products = shop::Catalogue().Products();
  const auto inUse = std::ranges::find_if(products, [](const ProductPtr& product) {
    return product->TypeId == ProductsContainer::BladesId && IsActive(product);
  });
  // With no active blade in the catalogue the former one is kept, so the preview still shows it.
  // Before the first one is found, the hero appears without a blade.
  if (inUse != products.end()) _activeProduct = *inUse;

  Remove(_bladeModel);
  if (_activeProduct) {
    _bladeModel = PlaceProductModel(*_activeProduct, *characterModelSpawnPoint, BladeSize);
    // This reads the model's position and scale, so the model must be placed first. At height 0
    // and scale 170, a marker at -0.5 gives -85, and the model is put at 85.
    _bladeModel->Require<ShopStorageBladeTransform>().InstantiateGameObject();
  }
  Remove(_newCharacterModel);
  _newCharacterModel = CopyHeroLook(characterModelTag, *characterModelSpawnPoint)
                           .SetLocalScale(HeroSize)
                           .SetLocalPosition({0, HeroHeight, 0});
}

}  // namespace dorvane
