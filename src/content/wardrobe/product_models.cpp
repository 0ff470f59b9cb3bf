/*
 * Fills in a shop product's name and a callback that builds its model later, when the interface
 * hands it a root object. SetProductModel chooses the catalogue list from the product's type,
 * Entry checks the index, and ShowWorn or ShowBlade stores the callback. Worn pieces are measured
 * after they are built and scaled to fit, while a blade's size is worked out beforehand from its
 * piece heights. The callbacks refer to the catalogue entries without copying them, so those lists
 * must outlive the products.
 */
#include "content/wardrobe/product_models.h"

#include "content/kit/treasure.h"
#include "content/models/blades.h"
#include "content/wardrobe/wardrobe.h"
#include "engine/core/json.h"
#include "engine/render/mesh_renderer.h"
#include "game/shop/products_container.h"
#include "game/shop/storage/blade_transform.h"

namespace dorvane::content {
namespace {

/// Centres the parts of `model` on its parent's origin, and shrinks them to one unit.
void FitToUnit(Object& model) {
  // Inverted limits let the first part replace both corners. With no parts the sum below is zero,
  // so the model simply stays at the origin.
  Vec3 low{std::numeric_limits<float>::max()}, high = -low;
  for (const Object* part : model.Children()) {
    const Bounds& bounds = part->Require<MeshRenderer>().mesh->LocalBounds();
    // Just position and mesh bounds count; a part's own rotation or scale is not measured.
    low = glm::min(low, part->LocalPosition() + bounds.Min());
    high = glm::max(high, part->LocalPosition() + bounds.Max());
  }
  // A bare head would otherwise come out half as large again as one with ears.
  constexpr float Smallest = 6;
  // Depth is left out of the scale. A model 8 tall gets 1/8, one 5 tall gets 1/6.
  const float scale = 1 / std::max({high.x - low.x, high.y - low.y, Smallest});
  // The offset is in the parent's units, hence the scale in it: a span of 0 to 8 moves by -0.5.
  model.SetLocalScale(scale).SetLocalPosition((low + high) * (-scale / 2));
}

template <class Piece>
const Piece& Entry(const std::vector<Piece>& list, int index) {
  if (index >= std::ssize(list)) throw JsonError("it has more products than there are models");
  return list[index];
}

template <class Piece>
void ShowWorn(Product& product, const Piece& piece, bool onDummyHead = false) {
  product.Name = piece.name;
  product.Object3D = [&piece, onDummyHead](Object& root) {
    Object& model = root.AddChild("Model");
    if (onDummyHead) {
      AddHeadPiece(model, "dummy", [](MeshBuilder& m) { Skull(m), Face(m); });
    }
    Wear(model, piece);
    FitToUnit(model);
  };
}

/// Upright and point down, as the hero rides it.
void ShowBlade(Product& product, const BladeSkin& skin) {
  constexpr int Pieces = 4;
  constexpr float GuardDepth = 2;
  constexpr float Length = GuardDepth + Pieces * BladeSkin::PieceHeight + BladeSkin::PointHeight;
  product.Name = skin.name;
  product.Object3DRotation = {0, 0, 140};
  product.Object3D = [&skin](Object& root) {
    // The blade storage sinks the blade to this mark, which brings its pommel under the hero's feet.
    root.AddChild(ShopStorageBladeTransform::MarkerName, {0, -0.26f, 0});
    root.Add<ShopStorageBladeTransform>();
    root.AddChild("Model", {0, 0.5f, 0})
        .SetLocalScale(1 / Length)
        .Add<MeshRenderer>(CachedMesh(skin.name + " whole", [&](MeshBuilder& m) {
          // The joint between the lowest piece and the point. The point's height remains below it,
          // so the tip reaches -Length, which is -0.5 after scaling and lifting.
          const Vec3 foot{0, BladeSkin::PointHeight - Length, 0};
          m.Group(skin.hilt);
          m.Group(skin.piece).At(foot).Repeated(Pieces, {0, BladeSkin::PieceHeight, 0});
          m.Group(skin.point).At(foot);
        }));
  };
}

}  // namespace

void SetProductModel(Product& product, int index) {
  product.Object3DScale = Vec3{1};
  if (product.TypeId == ProductsContainer::HatsId) ShowWorn(product, Entry(Hats(), index), true);
  if (product.TypeId == ProductsContainer::HeadsId) ShowWorn(product, Entry(Heads(), index));
  if (product.TypeId == ProductsContainer::BodiesId) ShowWorn(product, Entry(Bodies(), index));
  if (product.TypeId == ProductsContainer::SkinId) ShowWorn(product, Entry(ExclusiveSkins(), index));
  if (product.TypeId == ProductsContainer::BladesId) ShowBlade(product, Entry(BladeSkins(), index));
  // The index is not used here, and the name stays as it was.
  if (product.TypeId == "diamonds") product.Object3D = ui::BuildDiamondPrize;
}

}  // namespace dorvane::content
