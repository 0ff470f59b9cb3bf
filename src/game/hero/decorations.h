// Small components that only change how things look.
#pragma once

#include "engine/render/particle_system.h"
#include "game/prelude.h"

namespace dorvane {

/// Shows the hero's wobbling head where the remote configuration asks for it.
class WobblingHead : public Component {
 public:
  void ActiveHead();
  Handle<Object> _wobblingHeadObj;

 private:
  void OnStart() override { ActiveHead(); }
};

/// A step of the booth's showcase, called by its animation.
class ChangeHeroHeight : public Component {
 public:
  void ChangeHeight();
  float heroHeight = 0;
};

/// A step of the booth's showcase, called by its animation.
class EnablePortalParticles : public Component {
 public:
  void EnablePortals();
  Handle<ParticleSystem> firstPortal, secondPortal;
};

/// Follows the pointer over whatever it points at, and has the masked objects drawn after itself.
class MaskObject : public Component {
 public:
  std::vector<Handle<Object>> ObjMasked;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace dorvane
