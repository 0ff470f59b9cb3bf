#pragma once

#include <vector>

#include "game/shop/product.h"

namespace dorvane {

class ProductsContainer;

/// On the pager's content: lays the catalogue out on shelves, each group on shelves of its own.
class ShopFactory : public Component {
 public:
  static constexpr int MaxitemOnOneScreen = 9;
  static constexpr float WidthOfOneShelf = 820;

  void BuildShop(const ProductsContainer& catalogue);

  /// Templates, switched off. The shelf's is the content's child.
  Handle<Object> _shelfObject, _productObject;

 private:
  void AddShelf();
  void AddItem(const ProductPtr& product);

  std::vector<Handle<Object>> _shelfs;
};

}  // namespace dorvane
