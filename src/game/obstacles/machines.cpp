/*
 * Runs the moving obstacles through their animators and deals with what touches them. A gear
 * passes a touch up to its screw, while a press fails the hero and swaps him for a particle
 * effect.
 */
#include "game/obstacles/machines.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/hero/control.h"

namespace dorvane {

void Screw::StopAnimation() {
  // With its colliders off, the falling screw can't block or push anything.
  EnableBoxColliders(false);
  Owner().Require<Animator>().SetTrigger("Fall");
}

void Screw::EnableBoxColliders(bool enable) {
  for (const auto& collider : boxColliders) collider->SetEnabled(enable);
}

// Goes up exactly two levels, so the gear's depth below the screw must not change.
void GearPush::OnTriggerEnter(Collider&) { Owner().Parent()->Parent()->Require<Screw>().StopAnimation(); }

void PressKilling::OnTriggerEnter(Collider& other) {
  const auto hero = other.Owner().Get<Control>();
  // A hero who has already failed is left alone, so the press can't fail him twice.
  if (!hero || hero->HasFailed()) return;
  Owner().Parent()->Require<Animator>().SetTrigger("Off");
  hero->Fail();
  PlayerKill(hero->Owner());
}

void PressKilling::PlayerKill(Object& player) {
  const Vec3 outOfSight{100, 100, 100};
  ParticleSystem& particle = *Owner().Parent()->GetInChildren<ParticleSystem>();
  // The effect takes the hero's position before he is moved away; the other way round it would
  // play at (100, 100, 100).
  particle.Owner().SetPosition(player.Position());
  particle.Play();
  player.SetPosition(outOfSight);
}

void ObstacleActiveTimer::OnStart() {
  // Without an animator there is nothing to hold back, and the routine would use an empty handle.
  if (!_animator) return;
  _animator->SetEnabled(false);
  StartRoutine(ActiveAnimator());
}

Routine ObstacleActiveTimer::ActiveAnimator() {
  co_await Seconds(_timer);
  _animator->SetEnabled(true);
  _animator->speed = _speed;
}

void ObstacleMaterialSize::OnStart() {
  Owner().Require<MeshRenderer>().OwnMaterial().textureScale = {Use<Random>().Pick(_sizes), 1};
}

}  // namespace dorvane
