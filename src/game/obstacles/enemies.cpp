/*
 * Knocks figures out, either by a trigger touch or by the falling anvil, and drives the balls that
 * are let go at them. EnemyKill::Kill is the one way down for a figure: it turns the animated
 * figure into a loose one, pushes it, then runs an AfterKill if its object has one.
 * SharKillerController starts its balls together, and each ball then renews its own push on every
 * running frame.
 */
#include "game/obstacles/enemies.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/obstacles/obstacle_sounds.h"

namespace dorvane {
namespace {

constexpr const char* PoseParameter = "Number";
constexpr int PoseCount = 5;

}  // namespace

void EnemyKill::OnCreate() {
  RigidbodiesAsKinematic(true);
  StartRoutine(SetNUmberAnimation());
}

void EnemyKill::RigidbodiesAsKinematic(bool isKinematic) {
  for (const auto& part : _rigidbodies) part->SetKinematic(isKinematic);
}

Routine EnemyKill::SetNUmberAnimation() {
  // The random wait keeps figures created together from starting in step.
  co_await Seconds(Use<Random>().Range(0, 2));
  Owner().Require<Animator>().SetInteger(PoseParameter, 0);
}

void EnemyKill::ChangeNumber() {
  // Draws until the pose differs from the last one, so a change is always visible. At least two
  // poses are needed, or the loop would not end.
  const int before = _lastNumber;
  while (_lastNumber == before) _lastNumber = Use<Random>().Range(0, PoseCount);
  Owner().Require<Animator>().SetInteger(PoseParameter, _lastNumber);
}

void EnemyKill::OnTriggerEnter(Collider& other) {
  if (other.Owner().Name() == "Sphere") Kill();
}

void EnemyKill::Kill() {
  // The order matters: a kinematic body ignores forces, so the parts are released before the push.
  // The animator is switched off because it would go on posing the limp parts.
  RigidbodiesAsKinematic(false);
  Owner().Require<Animator>().SetEnabled(false);
  AddForceAfterKill();
  if (const auto afterKill = Owner().Get<AfterKill>()) (*afterKill)();
}

void EnemyKill::AddForceAfterKill() {
  // Indices count from 0, so 7 and 8 are the eighth and ninth parts. A shorter list makes at()
  // throw.
  for (const std::size_t part : {7U, 8U})
    _rigidbodies.at(part)->AddForce(axis::Back * 10.0f, ForceMode::Impulse);
}

void BoomAfterKill::operator()() {
  Owner().GetInChildren<ParticleSystem>()->Play();
  Owner().GetInChildren<MeshRenderer>(true)->SetEnabled(false);
  Owner().Child("metarig_enemy").SetActive(false);
  // The second's delay leaves the particles time to play after the figure itself is hidden.
  Owner().DestroyAfter(1);
}

void SharKiller::SetForce() {
  // The flag makes OnFrame repeat this call, as one push acts for a single physics step only.
  _isForce = true;
  Owner().Require<Body>().AddForce(axis::Back * 40.0f, ForceMode::Acceleration);
}

void SharKiller::OnFrame() {
  // Frames go on in a pause; the push must not pile up meanwhile.
  if (_isForce && DeltaTime() > 0) SetForce();
}

void SharKiller::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tag::Fail)) Owner().Destroy();
}

void SharKillerController::SetForce() {
  for (const auto& ball : sharKillers) ball->SetForce();
  // Three arguments pick the delayed overload, which keeps volume 1; the shorter one would play at
  // the default volume.
  InteractiveObstacleSound::Find().PlaySound(InteractiveObstacleSound::CauldronDown, 1, 1);
}

void AnvilFall::OnTriggerEnter(Collider& other) {
  const auto enemy = other.Owner().Get<EnemyKill>();
  if (!enemy) return;
  enemy->Kill();
  InteractiveObstacleSound::Find().PlaySound(InteractiveObstacleSound::CannonShot);
}

void AnvilFall::OnContactEnter(const Contact& contact) {
  // The ground test comes first, so striking a figure on the way down does not use up the landing
  // sound. Later bounces stay silent.
  if (!contact.other.HasTag(tag::Ground) || std::exchange(_firstFall, true)) return;
  InteractiveObstacleSound::Find().PlaySound(InteractiveObstacleSound::FallAnvil);
}

}  // namespace dorvane
