// A turning drum whose skin is marked out in prizes. The hero and the blade stick where he lands, and turn
// with it.
#pragma once

#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class DrumFinishTrigger : public Component, public CollisionListener {
 public:
  void DisactiveHero();
  void SetDrumAsStickParent();

  Handle<Object> _drumObj;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// On the drum, which turns about y: a bull's-eye within equal sectors.
class DrumSkin : public Component {
 public:
  struct Prize {
    int reward = 0;
    /// In the middle of its part of the skin.
    Handle<Object> mark;
  };

  /// Pays for where the hero is.
  void Strike();

  Prize bullsEye;
  float bullsEyeRadius = 0;
  std::vector<Prize> sectors;

  Event<const Prize&> struck;

 private:
  const Prize& PrizeAt(Vec3 place) const;
};

}  // namespace dorvane
