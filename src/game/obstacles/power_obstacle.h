// A moving danger. It stops when the player touches it; the knock-back is the hero's own affair.
#pragma once

#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class PowerObstacleMono : public Component, public CollisionListener {
 public:
  static constexpr const char* ParameterName = "StopAnimation";
  void PlayerCollision();

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace dorvane
