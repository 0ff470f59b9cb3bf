// The life in a character. A Puppet holds a mood; the Limbs below it, whichever skin they belong to, act it
// out. A limb with no puppet above it, as in a shop's preview, just breathes.
#pragma once

#include "game/prelude.h"

namespace dorvane {

enum class Mood { Idle, Balance, Flail, Cheer, Dance, Sad };

class Puppet : public Component {
 public:
  Mood mood = Mood::Idle;
};

/// Turns its object about its origin, which is the joint. Characters face -z.
class Limb : public Component {
 public:
  enum class Kind { Head, LeftArm, RightArm, LeftLeg, RightLeg };
  explicit Limb(Kind kind) : _kind(kind) {}

 private:
  void OnEnable() override { _puppet = Owner().GetInParents<Puppet>(); }
  void OnLateFrame() override;
  Vec3 Angles(Mood mood, float time) const;

  Kind _kind;
  Handle<Puppet> _puppet;
};

}  // namespace dorvane
