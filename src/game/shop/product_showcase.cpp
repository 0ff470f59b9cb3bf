/*
 * Builds product models under a point of the interface, and lets a showcase swap one for another.
 * PlaceProductModel sets scale and position only, so Show adds the product's rotation itself.
 */
#include "game/shop/product_showcase.h"

#include "game/utilities/small_helpers.h"

namespace dorvane {

Object& PlaceProductModel(const Product& product, Object& point, float extraScale, float lift) {
  Object& model = Object::Spawn(product.Name, point, product.Object3D);
  MeshUtils::DisableShadows(model);
  // The extra is a sum, not a factor: a scale of 20 with an extraScale of 130 gives 150.
  return model.SetLocalScale(product.Object3DScale + extraScale)
      .SetLocalPosition(product.Object3DPosition + axis::Up * lift);
}

void ProductShowcase::Show(const ProductPtr& product) {
  // The old model goes before the new product is checked, so a null product clears the showcase.
  if (_model) _model->SetActive(false).Destroy();
  if (!product || !product->Object3D) return;
  _model = PlaceProductModel(*product, *point, size).SetLocalRotation(Euler(product->Object3DRotation));
}

}  // namespace dorvane
