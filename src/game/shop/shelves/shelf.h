// The shelf shop's shelves and the items on them. The shop has one title, one get-random button and one close
// button; they serve whichever shelf was last made active.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/shop/product.h"

namespace dorvane {

class ShelfClass;

/// One item, a child of its shelf.
class ProductInit : public Component {
 public:
  static constexpr char ProductObjectName[] = "3dObject";
  static constexpr char LockedImageName[] = "LockedSprite";
  /// The names of the item and the shelf templates.
  static constexpr char ShopProductName[] = "Product";
  static constexpr char ShopGroupName[] = "Group";
  static constexpr char SelectTrigger[] = "Select";
  static constexpr char HighlightTrigger[] = "Highlight";

  void OnClicked();
  void SelectProduct();
  void DeselectProduct() { outline->SetActive(false); }
  void DetermineStatus();
  void Buy();
  void HighlightOn();

  ProductPtr product;
  Handle<Object> outline;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Handle<Object> _productObject, _lockedSprite;
  Handle<ShelfClass> _shelf;
};

class ShelfClass : public Component {
 public:
  static constexpr float TimeIncreaseRatio = 1.488f;
  static constexpr char CostTextName[] = "Text_Cost";

  /// On every shelf.
  void SelectProduct(const std::string& typeId, int id);
  /// Shows this shelf's title and price, and gives it the get-random button.
  void SetShelfActive();
  /// Runs a highlight over the locked items, and buys the one on which it stops.
  void GetRandomItem();
  std::vector<Handle<ProductInit>> DisabledProducts() const;
  void SetActiveCloseButton();

  Handle<Button> _getRandomButton, _closeButton;
  Handle<Label> _groupTitleText;
  bool _firstShelf = false;

 private:
  void OnEnable() override;
  void OnStart() override;
  Routine UnlockRandom();
  const std::string& GroupId() const { return Products.at(0)->product->GroupId; }

  std::vector<Handle<ProductInit>> Products, AllProducts;
  Handle<Label> _costText;
  RoutineHandle _unlock;
  /// From the press until the price is paid.
  bool _isChoosing = false;
};

}  // namespace dorvane
