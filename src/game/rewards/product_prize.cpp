/*
 * Draws a prize that the player does not own yet, records it as bought and active, and builds its
 * model. The random draws all go through RandomUnownedAmong, which gives null once nothing is
 * left, so callers have to test the pointer.
 */
#include "game/rewards/product_prize.h"

#include "game/shop/shop_tools.h"

namespace dorvane {
namespace {

using shop::Catalogue;

// Takes the list by value, so the erasing touches only this copy.
ProductPtr RandomUnownedAmong(std::vector<ProductPtr> products) {
  std::erase_if(products, [](const ProductPtr& product) { return shop::IsOwned(*product); });
  return products.empty() ? nullptr : Use<Random>().Pick(products);
}

}  // namespace

ProductPtr PrizeChoice::ChoosePrize() const {
  for (const int id : _scaticFirstProducts) {
    if (ProductPtr product; !Catalogue().IsProductBought(id, product)) return product;
  }
  // The fixed ids are used up before any random draw. With `_useGroup` set there is no fallback to
  // the whole catalogue: when each group is exhausted, or none is listed, the result is null.
  if (!_useGroup) return RandomUnownedAmong(Catalogue().Products());
  for (const std::string& group : _prizeGroupId) {
    if (ProductPtr product = RandomUnownedProduct(group)) return product;
  }
  return nullptr;
}

ProductPtr RandomUnownedProduct(const std::string& groupId) {
  return RandomUnownedAmong(shop::NotOwned(&Product::GroupId, groupId));
}

void GrantProduct(const Product& product) {
  Catalogue().SetBoughtProduct(product.GroupId, product.Id, true);
  Catalogue().SetActiveProduct(product.TypeId, product.Id);
}

std::string PrizeName(const Product& product) { return fmt::format("{}-{}", product.GroupId, product.Id); }

Object& PlacePrizeModel(const Product& product, Object& parent, float scale, Vec3 offset) {
  // The model stays dormant until its parts, layer and transform are set. The layer pass has to
  // follow the builder, or the parts it adds would miss the parent's layer.
  Object& model = Object::CreateDormant("PrizeModel", parent);
  if (product.Object3D) product.Object3D(model);
  model.ForEachInTree([&](Object& part) { part.SetLayer(parent.Layer()); });
  // `scale` applies to the catalogue position but not to `offset`: a height of 2 at scale 1.5 with
  // an offset of 1 ends at 4.
  return model.SetLocalPosition(product.Object3DPosition * scale + offset)
      .SetLocalRotation(Euler(product.Object3DRotation))
      .SetLocalScale(product.Object3DScale * scale)
      .Wake();
}

}  // namespace dorvane
