/*
 * Lays the catalogue out by copying a shelf template for each group, and a further one whenever
 * the current shelf is full. Items go on the newest shelf, so AddShelf has to come before AddItem.
 */
#include "game/shop/shelves/shop_factory.h"

#include "game/layers.h"
#include "game/shop/product_showcase.h"
#include "game/shop/products_container.h"
#include "game/shop/shelves/shelf.h"

namespace dorvane {

void ShopFactory::BuildShop(const ProductsContainer& catalogue) {
  _shelfs.clear();
  for (const std::string& group : catalogue.GroupId()) {
    AddShelf();
    for (const ProductPtr& product : catalogue.Products()) {
      if (product->GroupId != group) continue;
      // Checked before adding, so 20 products fill shelves of 9, 9 and 2, and exactly 9 open no
      // second shelf.
      if (_shelfs.back()->ChildCount() == MaxitemOnOneScreen) AddShelf();
      AddItem(product);
    }
  }
}

void ShopFactory::AddShelf() {
  const float before = static_cast<float>(_shelfs.size());
  auto& content = Owner().Require<UiRect>();
  // For the third shelf the content becomes 2460 wide, and the shelf stands 1640 to the right of
  // its template.
  content.SetSize({(before + 1) * WidthOfOneShelf, content.Size().y});

  Object& shelf = _shelfObject->Copy(Owner()).SetName(fmt::format("Shelf{}", _shelfs.size()));
  shelf.SetLocalPosition(shelf.LocalPosition() + axis::Right * before * WidthOfOneShelf);
  // Set before the shelf is switched on, because its OnEnable reads it.
  shelf.Require<ShelfClass>()._firstShelf = _shelfs.empty();
  _shelfs.emplace_back(shelf.SetActive(true));
}

void ShopFactory::AddItem(const ProductPtr& product) {
  Object& item = _productObject->Copy(_shelfs.back()).SetName(fmt::format("Product{}", product->Id));
  // Must precede SetActive: the item's OnStart throws without a product.
  item.Require<ProductInit>().product = product;
  item.SetActive(true);
  if (!product->Object3D) return;
  PlaceProductModel(*product, item.Child(ProductInit::ProductObjectName), 0)
      .SetLocalRotation(Euler(product->Object3DRotation))
      .ForEachInTree([](Object& part) { part.SetLayer(layer::Interface); });
}

}  // namespace dorvane
