// Putting a product's model into the interface.
#pragma once

#include "game/shop/product.h"

namespace dorvane {

/// How far the blade shops lift a model above its spawn point.
inline constexpr float BladeLift = 60;

/// Builds the model below `point`, upright, with `extraScale` added to the product's own scale and `lift` to
/// its height.
Object& PlaceProductModel(const Product& product, Object& point, float extraScale, float lift = 0);

/// Shows one product at a time, as large as `size` and turned as suits it.
class ProductShowcase : public Component {
 public:
  /// Replaces what is shown. No product, or one without a model, leaves it empty.
  void Show(const ProductPtr& product);

  Handle<Object> point;
  float size = 1;

 private:
  Handle<Object> _model;
};

}  // namespace dorvane
