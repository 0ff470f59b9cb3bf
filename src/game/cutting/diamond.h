// A diamond in the level. It counts when it is touched or, if it can fall, is knocked loose and counts when
// it lands. Either way it counts once.
#pragma once

#include "engine/render/particle_system.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class Diamond : public Component, public CollisionListener {
 public:
  /// The preference that holds the level's tally.
  static constexpr const char* DiamondProperty = "LevelDiamonds";
  static constexpr const char* ParticleName = "DiamondParticleController";

  static void PickUpIfDiamond(Collider& touched);
  void PickUp();
  void SetCanFall(bool canFall) { _canFall = canFall; }
  void FinalEffect(bool haptic);
  void SetForce();

  bool _canFall = false;
  float _animatorTimer = 0;
  /// Shown in its place when it counts; by default its child "DiamondCounterObject".
  Handle<Object> _counterObj;
  Handle<Object> _diamondObj;
  Event<> ReleasedCrystal;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  bool _pickedUp = false;
  bool _counted = false;
};

/// The diamonds picked up in this level.
int LevelDiamonds();
void ResetLevelDiamonds();

/// A few bursts of sparks, used in turn. Its first child is the one that it copies.
class DiamondParticleController : public Component {
 public:
  static constexpr int ParticlesOnStart = 5;
  void PlayParticle(Vec3 pos);
  static void Play(ParticleSystem& particle, Object& particleTransform, Vec3 pos);

 private:
  void OnStart() override;
  std::vector<Handle<ParticleSystem>> _particle;
  std::size_t _particleOrder = 0;
};

}  // namespace dorvane
