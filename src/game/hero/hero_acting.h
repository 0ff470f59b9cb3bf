// Poses the hero's model from what is happening to him. His body turns with the blade; the model stays nearly
// upright, leans into the fall and squashes as he lands. It changes nothing in the game.
#pragma once

#include "game/hero/puppet.h"

namespace dorvane {

class Control;

class HeroActing : public Component {
 public:
  Handle<Control> hero;

 private:
  void OnLateFrame() override;
  Mood ChooseMood(Vec3 velocity) const;

  Vec3 _lastPosition{0};
  float _lean = 0;
  float _fallSpeed = 0;
  float _squash = 0;
};

}  // namespace dorvane
