// One product on a shelf of the skin shop. It shows its model once the product is owned, and puts the product
// on when it is pressed.
#pragma once

#include "engine/ui/image.h"
#include "game/shop/product.h"

namespace dorvane {

class ProductModelMonoBehaviour : public Component {
 public:
  static constexpr char UnlockedTrigger[] = "UnlockedProductTrigger";
  /// How far in front of `pointSpawn` the model stands.
  static constexpr float ModelDepth = 40;

  // Two steps of laying out a cell: giving it its product, and lifting its title (the third child of its
  // fifth child) out to be a child of the cell itself, where it keeps its place on screen.
  void Copy(ProductPtr product) { _product = std::move(product); }
  void ChangeTitleParent() { Owner().Child(4).Child(2).SetParent(Owner()); }

  const Product& ProductScriptableObject() const { return *_product; }
  int ProductId() const { return _product->Id; }
  const std::string& ProductGroupId() const { return _product->GroupId; }
  const std::string& ProductTypeId() const { return _product->TypeId; }
  bool GetAvailableProduct() const;

  /// Brings the cell up to date with what is saved.
  void OnStartCalled();
  void OnClick();
  /// The product was won: it is owned, and put on.
  void SetAvailableProduct();
  static void UpdateCharacterView();

  /// The events of the unlock animation, in their order.
  void ShowFinalParticlesEvent();
  void ShowParticlesEvent();
  void SendUpdateEvent();

  Handle<Object> pointSpawn, beginParticles, finalParticles;
  /// The scroll position that brings the cell into view.
  float normalizePosition = 0;
  bool exclusiveProduct = false;
  Sprite productActiveSprite, productSelectedSprite;

 private:
  void OnCreate() override { _lockedSprite = Owner().Require<Image>().sprite; }
  void DetermineStatus();
  void ShowModel();
  void SelectedProduct();
  void UpdateButtonSkin();

  ProductPtr _product;
  Handle<Object> _currentObjectPreview;
  Sprite _lockedSprite;
  bool _productAvailable = false;
};

}  // namespace dorvane
