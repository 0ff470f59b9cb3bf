/*
 * Takes a diamond from its first touch to the level's stored tally and a burst of sparks. A touch
 * leads to PickUp, which counts the diamond at once through FinalEffect or, if it can fall, throws
 * it with SetForce and leaves the counting to the ground trigger. The tally lives in the
 * preferences, where LevelDiamonds reads it back.
 */
#include "game/cutting/diamond.h"

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "game/hero/stick.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

int LevelDiamonds() { return Use<Preferences>().GetInt(Diamond::DiamondProperty); }

void ResetLevelDiamonds() { Use<Preferences>().SetInt(Diamond::DiamondProperty, 0); }

void Diamond::OnStart() {
  auto& animator = Owner().Require<Animator>();
  animator.SetEnabled(false);
  // A diamond that cannot fall starts its animation after its own delay, unless it was picked up
  // during the wait.
  if (!_canFall)
    After(Seconds(_animatorTimer), [this] { Owner().Require<Animator>().SetEnabled(!_pickedUp); });
}

void Diamond::PickUpIfDiamond(Collider& touched) {
  if (touched.HasTag(tag::Diamond) || touched.HasTag(tag::DiamondTypeFinish)) {
    touched.Owner().Require<Diamond>().PickUp();
  }
}

void Diamond::PickUp() {
  if (_pickedUp) return;
  ReleasedCrystal.Raise();
  _canFall ? SetForce() : FinalEffect(true);
}

void Diamond::SetForce() {
  Body& body = Owner().SetParent(nullptr).SetLayer(layer::Debris).SetTag(tag::Untagged).Add<Body>(1);
  body.angularDrag = 9;
  body.AddForce({0, 1000, -2000});
  for (const Vec3 about : {axis::Up, axis::Right}) {
    body.AddTorque(about * static_cast<float>(Use<Random>().Range(0, 10000)));
  }
  Stick::Instance->SetDrag(1);
  // From here further touches do nothing while the diamond flies. _counted stays false, so that
  // the landing can still count it.
  _pickedUp = true;
}

void Diamond::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tag::Ground)) FinalEffect(false);
}

void Diamond::FinalEffect(bool haptic) {
  if (std::exchange(_counted, true)) return;
  Use<Preferences>().SetInt(DiamondProperty, LevelDiamonds() + 1);
  if (!_counterObj) _counterObj = Owner().Child("DiamondCounterObject");
  // Once it has no parent, its local rotation is its rotation in the world, so it stands straight
  // even if the diamond has tumbled.
  _counterObj->SetParent(nullptr).SetLocalRotation(NoRotation).SetActive(true);
  RequireObject(ParticleName).Require<DiamondParticleController>().PlayParticle(Owner().Position());
  ToolsFinder::Find().GetSoundController().CrystalSound(haptic);
  _pickedUp = true;
  _diamondObj->SetActive(false);
  // Nothing is left to touch, or to go on falling.
  Owner().Require<Collider>().SetEnabled(false);
  if (const auto body = Owner().Get<Body>()) body->SetEnabled(false);
}

void DiamondParticleController::OnStart() {
  const Object& first = Owner().Child(0);
  _particle = {first.Require<ParticleSystem>()};
  while (_particle.size() < ParticlesOnStart)
    _particle.emplace_back(first.Copy(Owner()).Require<ParticleSystem>());
}

void DiamondParticleController::PlayParticle(Vec3 pos) {
  // With five bursts, calls 0 to 4 take one each and call 5 takes the first again. The list is
  // filled in OnStart, and at() throws before that.
  ParticleSystem& particle = *_particle.at(_particleOrder++ % ParticlesOnStart);
  Play(particle, particle.Owner(), pos);
}

void DiamondParticleController::Play(ParticleSystem& particle, Object& particleTransform, Vec3 pos) {
  particleTransform.SetPosition(pos);
  particle.Play();
}

}  // namespace dorvane
