/*
 * When the hero, attached to the blade and not growing, stays in the trigger, the machine freezes
 * the blade, hangs it under the rotator and draws both to the start point. Only then does the aim
 * panel open. AimSet takes the power from it, frees the blade and throws it, and a second later
 * the hero gets his controls back if he is still on the blade. From seizure to throw the blade is
 * static and kinematic, so AimSet undoes both before it applies any force.
 */
#include "game/finishes/throwing_finish.h"

#include "game/finishes/hero_handover.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"
#include "game/hero/stick.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

/// Lays the blade along its grip, however far it had toppled.
Routine RotateHero(Handle<Object> blade) {
  constexpr float Duration = 0.5f;
  const Quat from = blade->LocalRotation(), along = Euler(0, 0, -90);
  for (float time = 0; time < Duration; time += DeltaTime()) {
    blade->SetLocalRotation(Lerp(from, along, time / Duration));
    co_await NextFrame();
  }
  // The loop stops before the fraction reaches 1, so the exact angle is set here.
  blade->SetLocalRotation(along);
}

}  // namespace

void ThrowingFinish::OnStart() {
  After(Seconds(5), [this] { _finishStartBlock->SetTag(tag::Untagged); });
}

void ThrowingFinish::OnTriggerStay(Collider& other) {
  // Tested for as long as contact lasts, so a hero who comes in while growing is seized once he
  // has stopped.
  if (!IsHero(other) || !other.Owner().Parent()) return;
  auto& hero = other.Owner().Require<Control>();
  if (hero._finished || hero._isGrowing) return;
  // With the trigger off, the blade cannot be seized a second time.
  Owner().Require<BoxCollider>().SetEnabled(false);
  hero.StopAllRoutines();
  hero._finished = true;
  Stick& stick = *Stick::Instance;
  stick.DisactiveAnchor();
  stick.SetForceStatic(true);
  stick.ChangeRigidbodyKinematic(true);
  StopHero();
  StartRoutine(SetFinalPosition(stick.Owner()));
  loading.Raise();
}

Routine ThrowingFinish::SetFinalPosition(Handle<Object> blade) {
  // The order matters. The holder hangs under the rotator, so the rotator moves first; the holder
  // is then lined up with the blade's middle, and the blade is attached last. Moving either after
  // that would drag the blade along.
  _rotator->SetPosition(blade->Position());
  const Handle<Object> holder = _rotator->Child(0).Child(0).Child(0);
  holder->SetPosition({blade->Child("midle").Position().x, _rotator->Child(0).Position().y, 0});
  blade->SetParent(holder->Child(0));
  _rotator->Require<Animator>().SetEnabled(true);
  StartRoutine(RotateHero(blade));

  const Handle<CamMove> camera = ToolsFinder::Find().GetCameraHolder();
  camera->SetSpeed(0.05f);
  camera->SetTarget(_startPoint);
  co_await Seconds(0.2);
  // Each step covers a tenth of what is left, 10 to 9 to 8.1, and would never quite arrive, so
  // within 0.1 is near enough. From 10 away that takes 44 steps.
  while (Distance(_rotator->Position(), _startPoint->Position()) > 0.1f) {
    _rotator->SetPosition(Lerp(_rotator->Position(), _startPoint->Position(), 0.1f));
    co_await PhysicsStep();
  }
  ActiveAimPanel();
  camera->ResetSpeed();
}

void ThrowingFinish::AimSet(float kf) {
  constexpr float LeastPower = 0.25f;
  // Even the poorest aim throws at a quarter of full strength: 0.1 becomes 0.25, for a force of
  // 187500 across and 125000 up.
  const float power = std::max(kf, LeastPower);
  throwing.Raise();
  Stick& stick = *Stick::Instance;
  stick.SetForceStatic(false);
  stick.ChangeRigidbodyKinematic(false);
  auto& body = stick.Owner().SetParent(nullptr).Require<Body>();
  body.angularDrag = 0;
  body.AddTorque(Owner().Forward() * -100000000.0f * power);
  body.AddForce(Vec3{750000, 500000, 0} * power);
  StartRoutine(ActiveHero());
}

Routine ThrowingFinish::ActiveHero() {
  ChangeCamera();
  co_await Seconds(1);
  Stick& stick = *Stick::Instance;
  // A weak throw has landed by now, and a reward block has put the blade away.
  if (!stick.Hero->Owner().IsWithin(stick.Owner())) co_return;
  stick.SetEnabled(true);
  stick.SetDriveInTrigger(true);
  stick.CanDriveIn = true;
  stick.Hero->SetEnabled(true);
}

void ThrowingFinish::ChangeCamera() {
  ToolsFinder::Find().GetCameraHolder().SetTarget(Stick::Instance->Owner().Child("midle"));
  Camera::Main()->SetFieldOfView(30);
}

void ThrowingFinishTriggerBox::OnTriggerEnter(Collider& other) {
  if (!other.Owner().Get<Stick>()) return;
  Owner().Require<BoxCollider>().SetEnabled(false);
  _triggerEvent.Raise();
}

}  // namespace dorvane
