// A glove that punches every second or two, and feints in between. The first one to hit the hero knocks him
// away and wins the level with its reward.
#pragma once

#include "engine/animation/animator.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class BoxingGlove : public Component, public CollisionListener {
 public:
  static constexpr char Hit[] = "Hit";
  static constexpr char FakeHit[] = "FakeHit";

  Handle<Animator> _gloveAnimator;
  int _reward = 0;
  Event<> knockedOut;

 private:
  void OnStart() override { StartRoutine(HitTiming()); }
  void OnTriggerEnter(Collider& other) override;
  Routine HitTiming();
};

}  // namespace dorvane
