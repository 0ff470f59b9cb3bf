// How a finish takes the hero out of the player's hands, and what else the finishes have in common.
#pragma once

#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class Control;

/// The hero's own collider, while he still counts as the player.
bool IsHero(const Collider& other);
/// That, or any part of the blade.
bool IsHeroOrBlade(const Collider& other);

/// Switches the hero's controller off, and holds him where he is: on the blade, if he is on it.
Control& StopHero();
/// The same, after putting the blade away, so that no swing under way can let go of him later.
Control& TakeHero();
void WinLevel(int reward);
/// Hides the backdrop's pieces within 150 of `place`, measured over the ground.
void HideBackgroundNear(Vec3 place);

/// A trigger that tells, once, of the hero himself.
class HeroZone : public Component, public CollisionListener {
 public:
  Event<> entered;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// A place for the hero's feet. Once there, he goes wherever it goes.
class HeroSpot : public Component {
 public:
  /// Takes the hero, wherever he is, and makes him hop here.
  void Fetch() { StartRoutine(Hop()); }

  Event<> arrived;

 private:
  Routine Hop();
};

}  // namespace dorvane
