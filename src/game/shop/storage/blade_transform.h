#pragma once

#include "game/prelude.h"

namespace dorvane {

/// On a blade's model: stands it on its parent, at the height that its marker gives.
class ShopStorageBladeTransform : public Component {
 public:
  static constexpr char MarkerName[] = "SpawnPoint";

  void InstantiateGameObject() {
    Object& marker = Owner().Child(MarkerName);
    // The marker's height in the space of the spawn point, which is the model's parent.
    const float targetY = Owner().LocalPosition().y + marker.LocalPosition().y * Owner().LocalScale().y;
    Owner().SetLocalPosition({0, std::abs(targetY), 0});
    marker.Destroy();
  }
};

}  // namespace dorvane
