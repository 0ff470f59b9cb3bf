/*
 * Takes the hero through boarding, launch and descent in routines that partly run side by side.
 * The trigger starts his way on board and his turn, and ComeToRocket ends with ActiveAimPanel.
 * AimSet launches him and starts CamSet, which brings the camera along, and FindFinish, which
 * waits for the top of the flight, stops the camera's routines and pays. Height zones raise
 * _reward meanwhile.
 */
#include "game/finishes/rocket_finish.h"

#include "engine/render/mesh_renderer.h"
#include "game/finishes/hero_handover.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

// Covers a fixed share of the distance left per step, so it slows down on the way and ends within
// 1 of the point, not on it. With a share of 0.1, a distance of 10 takes 22 steps.
Routine Approach(Handle<Object> mover, Handle<Object> point, float fraction) {
  while (Distance(mover->Position(), point->Position()) > 1) {
    mover->SetPosition(Lerp(mover->Position(), point->Position(), fraction));
    co_await PhysicsStep();
  }
}

Routine TurnTo(Handle<Object> turner, Quat localGoal, float fraction) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The limit ends
  // the turn about 0.16 degrees short of the goal.
  while (std::abs(glm::dot(turner->LocalRotation(), localGoal)) <= 0.999999f) {
    turner->SetLocalRotation(Lerp(turner->LocalRotation(), localGoal, fraction));
    co_await PhysicsStep();
  }
}

}  // namespace

void RocketFinish::OnTriggerEnter(Collider& other) {
  if (!IsHero(other) || std::exchange(_finished, true)) return;
  _hero = TakeHero().Owner();
  _startFire->Play();
  StartRoutine(ComeToRocket());
  StartRoutine(TurnTo(_hero, _heroStartPoint->Rotation(), 0.1f));
  boarding.Raise();
}

Routine RocketFinish::ComeToRocket() {
  co_await Approach(_hero, _heroStartPoint, 0.09f);
  co_await PhysicsStep();
  co_await Approach(_hero, _heroStartPoint2, 0.1f);
  ActiveAimPanel();
}

void RocketFinish::AimSet(float kf) {
  constexpr float FullImpulse = 100, LeastPower = 0.4f;
  _littleExplosion->Owner().SetParent(_hero).SetLocalPosition(Vec3{0});
  _bigExplosion->Play();
  _littleExplosion->Play();
  Body& body = _hero->Require<Body>().SetKinematic(false);
  _cameraRide = StartRoutine(CamSet());
  // Started before the impulse. Its wait goes on at a vertical speed of 0, so a hero who hasn't
  // risen yet isn't taken for one who is falling.
  StartRoutine(FindFinish());
  // A kf of 0.2 is raised to 0.4 and gives an impulse of 40, so even the weakest aim gets him off
  // the ground; 0.9 gives 90.
  body.AddForce(axis::Up * FullImpulse * std::max(kf, LeastPower), ForceMode::Impulse);
  ShakeCamera();
  launched.Raise();
}

Routine RocketFinish::CamSet() {
  constexpr int Steps = 200;
  const Handle<CamMove> rig = ToolsFinder::Find().GetCameraHolder();
  const Handle<Object> holder = rig->Owner();
  // The turn is a routine of its own, and its handle is kept so that FindFinish can stop it as
  // well.
  _cameraTurn = StartRoutine(TurnTo(holder, Euler(35, 0, 0), 0.02f));
  co_await Seconds(0.2);
  rig->LookAtHero(true);
  rig->SetEnabled(false);
  holder->SetParent(_hero);
  _rocket->SetActive(false);
  // The share grows from 0 to 0.995 of the distance left, so the camera starts softly and is all
  // but in place long before the last step. FindFinish may cut this short.
  for (int step = 0; step < Steps; ++step) {
    holder->SetLocalPosition(
        Lerp(holder->LocalPosition(), _finishCameraPosition, static_cast<float>(step) / Steps));
    co_await PhysicsStep();
  }
}

Routine RocketFinish::FindFinish() {
  constexpr float ParachuteDrag = 5;
  const Handle<Body> body = _hero->Require<Body>();
  while (body->Velocity().y >= 0) co_await PhysicsStep();
  _littleExplosion->Stop();
  // These two work relative to the hero: without him they would haul the camera to the level's start.
  _cameraRide.Stop();
  _cameraTurn.Stop();
  ToolsFinder::Find().GetCameraHolder().Owner().SetParent(nullptr);
  co_await Seconds(1);
  _parachute->SetParent(_hero).SetLocalPosition(Vec3{0}).SetActive(true);
  body->drag = ParachuteDrag;
  co_await FinalScreenSet();
}

Routine RocketFinish::FinalScreenSet() {
  co_await Seconds(0.3);
  // Read 1.3 seconds after the fall began, so a zone entered in that time still counts.
  WinLevel(_reward);
}

void RocketFinish::SetReward(int reward) {
  // The new reward is stored before the event goes out, so listeners find it already in force.
  if (reward > _reward) rewardRaised.Raise(_reward = reward);
}

void RocketFinishDistaceTrigger::OnTriggerEnter(Collider& other) {
  // Another contact may come between Destroy and the object's real end. This test keeps the zone
  // to one count.
  if (!other.HasTag(tag::Player) || IsBeingDestroyed()) return;
  // _parts1 alone decides which kind of zone this is. Where it is set, _parts2 and _rocketFinish
  // have to be set too.
  if (_parts1) {
    _parts1->Play();
    _parts2->Play();
    _rocketFinish->SetReward(_reward);
  } else {
    Owner().Require<MeshRenderer>().SetMaterial(_finishMat);
  }
  Destroy();
}

}  // namespace dorvane
