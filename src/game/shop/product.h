#pragma once

#include <memory>
#include <string>

#include "game/prelude.h"

namespace dorvane {

/// Something the player can own and wear. Whether he does is kept by ShopWrapper.
struct Product {
  /// As the analytics know it.
  std::string Name;
  int Id = 0;
  std::string TypeId;
  std::string GroupId;

  /// Builds the model for a preview, which places it as given here.
  Blueprint Object3D;
  Vec3 Object3DPosition{0};
  Vec3 Object3DRotation{0};
  Vec3 Object3DScale{0};

  /// Dresses the hero in it, or hands it to him.
  mutable Event<> SelectedEvent;
};

using ProductPtr = std::shared_ptr<const Product>;

}  // namespace dorvane
