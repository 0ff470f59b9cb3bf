/*
 * Carries the hero and the blade on moving ground by making them children of it, and lets them go
 * again at the far side. Contacts and triggers start everything; the crumbling platform and the
 * flying blades then go on in routines. One-time flags or a disabled collider keep repeated
 * touches from starting things again.
 */
#include "game/obstacles/platforms.h"

#include "game/hero/control.h"
#include "game/hero/returning_player_to_game.h"
#include "game/hero/stick.h"
#include "game/obstacles/obstacle_sounds.h"

namespace dorvane {
namespace {

bool IsHeroOrBlade(const Object& object) { return object.Get<Control>() || object.Get<Stick>(); }

}  // namespace

void PlayerFixedPosition::OnContactEnter(const Contact& contact) {
  if (IsHeroOrBlade(contact.otherObject)) contact.otherObject.SetParent(Owner().Parent());
}

void FailMovePlatform::OnTriggerEnter(Collider& other) {
  Object& object = other.Owner();
  // On every fall: a swing begun on the platform would otherwise put him back in mid-air.
  if (object.Get<Control>()) object.Require<ReturningPlayerToGame>().SetLastPosition(dotRespawn->Position());
  // A blade that falls stops moving with the platform.
  if (object.Get<Stick>()) object.SetParent(nullptr);
}

void FinishObstacle::OnTriggerEnter(Collider& other) {
  const auto hero = other.Owner().Get<Control>();
  if (!hero) return;
  hero->FreeIt();
  // The hero's arrival frees the blade as well, wherever it is; the blade arriving alone changes
  // nothing.
  Stick::Instance->Owner().SetParent(nullptr);
  DisActivateCollider();
}

void FinishObstacle::DisActivateCollider() { Owner().Require<BoxCollider>().SetEnabled(false); }

void ElevatorCalling::CallElevator() {
  for (const auto& animator : Owner().Parent()->GetAllInChildren<Animator>()) {
    // The hero and the blade may be aboard already, with animators of their own.
    if (animator->HasParameter("Call")) SetTriggerAnimator(*animator);
  }
  InteractiveObstacleSound::Find().PlaySound(InteractiveObstacleSound::ElevatorMove);
  InteractiveObstacleSound::Find().PlaySound(InteractiveObstacleSound::ButtonPush);
}

void PressedButton::OnContactEnter(const Contact& contact) {
  // The tag is tested first, so a touch by anything else does not use up the single press.
  if (contact.other.HasTag(tag::Player) && !std::exchange(_firstPress, true)) PressButton();
}

void PressedButton::PressButton() { Owner().Parent()->Require<ElevatorCalling>().CallElevator(); }

void CrushPlatform::OnContactEnter(const Contact& contact) {
  if (IsHeroOrBlade(contact.otherObject) && !std::exchange(_isFirst, true)) StartRoutine(StartDestroy());
}

Routine CrushPlatform::StartDestroy() {
  cracked.Raise();
  // The shuffle works in place, so _rigidbodies itself is left in the new order.
  for (const Handle<Body>& piece : ShuffleArray(_rigidbodies)) {
    piece->SetKinematic(false);
    // The wait also follows the last piece, so crumbled comes up to 0.1 seconds after it is let
    // go. With no pieces, both events are raised in one go.
    co_await Seconds(Use<Random>().Range(MinDelay, MaxDelay));
  }
  crumbled.Raise();
}

void FlyPlayer::OnTriggerEnter(Collider& other) {
  const auto hero = other.Owner().Get<Control>();
  if (!hero) return;
  _control = hero;
  hero->FreeIt();
  hero->SetEnabled(false);
  // The new parent must be set before MoveCenter starts, which takes it as its target. A kinematic
  // body keeps physics from working against that movement.
  hero->Owner().SetParent(Owner().Child("DotMove")).Require<Body>().SetKinematic(true);
  StartRoutine(MoveCenter(hero->Owner()));
}

Routine FlyPlayer::MoveCenter(Handle<Object> transformPlayer) {
  constexpr float Step = 0.005f;
  Owner().Require<Animator>().SetTrigger("Start");
  const Handle<Object> target = transformPlayer->Parent();
  // Stops within 1 unit of the target, not on it. From 1.5 units away that takes about 100 steps
  // of 0.005.
  while (!_isTriger && Distance(transformPlayer->Position(), target->Position()) > 1) {
    transformPlayer->SetPosition(MoveTowards(transformPlayer->Position(), target->Position(), Step));
    co_await PhysicsStep();
  }
}

void FlyPlayer::FinishMove() {
  // Relies on OnTriggerEnter having stored the hero. The routine is stopped first, so that it
  // can't pull at him once he is detached, and the collider goes off so that he isn't caught
  // again.
  StopAllRoutines();
  _isTriger = true;
  _control->Owner().SetParent(nullptr).Require<Body>().SetKinematic(false);
  Owner().Require<BoxCollider>().SetEnabled(false);
  _control->SetEnabled(true);
}

}  // namespace dorvane
