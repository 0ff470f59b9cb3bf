#pragma once

#include "engine/render/particle_system.h"
#include "game/layers.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

class Stick;

/// The key that floats in a level, for the hero or his blade to touch. Each level's number gives one at most.
class ChestRoomKey : public BaseScreenController, public CollisionListener {
 public:
  static constexpr char PickedUpLevelKey[] = "KeyPicedUpLevel";

  Handle<ParticleSystem> _particle;
  Handle<Object> _keyObject, _bacgroundAniamtion;
  Handle<Stick> _hero;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  bool _pickedUp = false;
};

}  // namespace dorvane
