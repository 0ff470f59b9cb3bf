/*
 * OnFrame eases the holder, the camera's turn and, after SetFinishPosition, the head towards their
 * goals; most setters only change those goals. Zoom runs beside it and draws the focal length
 * towards a target that cuts lower and that recovers by itself. HeadMove carries the head to an
 * abyss or drum point, one move at a time.
 */
#include "game/hero/cam_move.h"

#include "engine/animation/animator.h"
#include "game/hero/control.h"

namespace dorvane {

void CamMove::OnStart() {
  if (const auto limit = FindWithTag("CameraTarget")) targetX = limit->Position().x;
  _targetCamView = _maxCamView;
  _hero = Control::Instance;
  StartRoutine(Zoom());
}

void CamMove::OnFrame() {
  const Vec3 target = _target->Position();
  _lookTargetObject->LookAt(target);
  targetY = Lerp(targetY, _hero->FloorY(), 0.01f);

  if (_lookAtHero) {
    const Vec3 look = EulerAngles(_lookTargetObject->LocalRotation());
    TurnCamera(_finish ? Euler(FinishAngles) : Euler(look.x, look.y, 0), 0.15f);
  } else {
    TurnCamera(NoRotation, 0.05f);
  }
  Owner().SetPosition(
      Lerp(Owner().Position(), _lookAtHero ? Vec3{target.x, target.y, 0} : FollowGoal(), _speed));
  if (_finish) EaseHead(*_finishCameraPoint, 0.1f);
}

void CamMove::EaseHead(const Object& point, float fraction) {
  _camHead->SetLocalPosition(Lerp(_camHead->LocalPosition(), point.LocalPosition(), fraction));
  _camHead->SetLocalRotation(Lerp(_camHead->LocalRotation(), point.LocalRotation(), fraction));
}

/// Halfway between the floor and the target, so that both stay in view as the blade grows.
Vec3 CamMove::FollowGoal() const {
  const Vec3 target = _target->Position();
  // The test is on the holder's own place, so it may pass targetX within one ease and then settles
  // back to it.
  const bool held = targetX != NoLimit && Owner().Position().x >= targetX;
  return {held ? targetX : target.x, (targetY + target.y) / 2, 0};
}

void CamMove::TurnCamera(const Quat& goal, float fraction) {
  Object& camera = _camera->Owner();
  camera.SetLocalRotation(Lerp(camera.LocalRotation(), goal, fraction));
}

Routine CamMove::Zoom() {
  constexpr float Fraction = 0.08f;
  for (;;) {
    _camera->focalLength = Lerp(_camera->focalLength, _targetCamView, Fraction);
    co_await EndOfFrame();
    _targetCamView = Lerp(_targetCamView, _maxCamView, Fraction);
  }
}

void CamMove::ChangeCameraSizewholeCutting(float power, bool perfect) {
  // A cut that would reach the limit is dropped whole, not clamped. With a minimum of 40 and a
  // target of 45, a power of 6 does nothing, but a perfect cut has its limit at 36 and goes to 39.
  if (_targetCamView - power > _minCamView * (perfect ? 0.9f : 1)) _targetCamView -= power;
}

void CamMove::SetFinishPosition() {
  _lookAtHero = _finish = true;
  _target = _sward;
}

void CamMove::SetAbyssCameraPosition() { MoveHead(_abyssFinishPoint, 0.03f); }

void CamMove::SetAbyssCameraPosition2() {
  _lookAtHero = true;
  MoveHead(_abyssFinishPoint2, 0.01f);
}

void CamMove::SetDrumCameraPosition() { MoveHead(_drumFinishPoint, 0.03f); }

void CamMove::MoveHead(Handle<Object> point, float fraction) {
  _headMove.Stop();
  _headMove = StartRoutine(HeadMove(std::move(point), fraction));
}

Routine CamMove::HeadMove(Handle<Object> point, float fraction) {
  constexpr float Arrived = 0.9f;
  // Easing by a fraction never quite arrives, so the loop ends within 0.9 and a full step covers
  // the rest.
  while (Distance(_camHead->LocalPosition(), point->LocalPosition()) > Arrived) {
    co_await PhysicsStep();
    EaseHead(*point, fraction);
  }
  EaseHead(*point, 1);
}

void ShakeCamera() { Camera::Main()->Owner().Require<Animator>().SetTrigger("Drag"); }

}  // namespace dorvane
