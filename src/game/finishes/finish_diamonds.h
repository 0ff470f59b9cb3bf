// A burst of diamonds, for the eye only, which the camera turns to.
#pragma once

#include "engine/render/particle_system.h"
#include "game/prelude.h"

namespace dorvane {

/// An offset of up to `reach` on each axis, from the game's random source.
Vec3 RandomOffset(float reach);

class FinishDiamonds : public Component {
 public:
  void IntDiamonds();

  int _diamondObjectCount = 0;
  Blueprint _diamondPref;
  Handle<Object> _initPoint;
  Handle<ParticleSystem> _openParticle;

 private:
  void Burst();
};

}  // namespace dorvane
