// The screen on which the player picks his blade: a grid with a cell for each, built anew at every opening,
// beside the hero on the blade in use.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/shop/product.h"

namespace dorvane {

class ShopStorageProductModel : public Component {
 public:
  void InitialProductViewStatus();
  void SetActiveProduct();
  /// Hands the blade to the hero.
  void InvokeProductEvent() { CurrentProductInfo->SelectedEvent.Raise(); }
  /// Rebuilds the preview beside the grid.
  void UpdateCharacterView();
  /// Refreshes every cell of the screen.
  void InitialAllProductsViewStatus();

  ProductPtr CurrentProductInfo;
  Handle<Object> spawnGameObjectPoint, chooseProductButton;
  /// For the image of its first child.
  Sprite activeProductIcon, closedProductIcon, availableProductSprite;

 private:
  void OnStart() override { InitialProductViewStatus(); }

  Handle<Object> _model;
};

/// On the choose button, a grandchild of its cell.
class ShopStorageProductChoose : public Component {
 public:
  void ChooseCurrentProductCallback();
};

class ShopStorageProductsInitial : public Component {
 public:
  static constexpr float OptimalRectPositionX = 1708.07f;

  void ButtonCloseClicked();
  void InitialAllProductsViewStatus();

  std::string targetTypeId;
  Handle<Object> scrollPanel;
  /// Templates of the grid and of a cell.
  Handle<Object> contentView, productView;
  Handle<Button> closeButton;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Handle<Object> _newContentView;
  std::vector<Handle<ShopStorageProductModel>> _productsView;
};

class ShopStorageCharacterView : public Component {
 public:
  static constexpr char ObjectName[] = "StorageCharacterPreview";

  void UpdateCharacterModel();

  std::string characterModelTag;
  Handle<Object> characterModelSpawnPoint;

 private:
  void OnEnable() override { UpdateCharacterModel(); }

  ProductPtr _activeProduct;
  Handle<Object> _bladeModel, _newCharacterModel;
};

}  // namespace dorvane
