/*
 * Moves the ball from point to point, lets the camera trail it, and wins the level when it enters
 * the circle. The camera passes from its usual rig to the follower here, and after the hit to the
 * routine that draws it back.
 */
#include "game/finishes/ball_finish.h"

#include "engine/animation/animator.h"
#include "game/finishes/hero_handover.h"
#include "game/hero/cam_move.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

Routine BallFlight::ThrowBallbyPoints() {
  constexpr float Reached = 0.1f, LongestMove = 3;
  // Kinematic, so that physics does not pull against the moves below.
  _ball->SetParent(_ball->Root()).Require<Body>().SetKinematic(true);
  for (std::size_t i = 0; i < _flightPoints.size(); i += Stride) {
    while (Distance(_ball->LocalPosition(), _flightPoints[i]) > Reached) {
      // At most 3 units a physics step: a point 10 away is reached in four, with 7, 4, 1 and 0
      // left.
      _ball->SetLocalPosition(MoveTowards(_ball->LocalPosition(), _flightPoints[i], LongestMove));
      co_await PhysicsStep();
    }
  }
}

void GoversFinish::OnStart() {
  Use<Physics>().gravity = LevelGravity;
  HideBackgroundNear(_circleStand->Position());
}

void GoversFinish::SetNewCameraCondition(Handle<Object> ball) {
  CamMove& rig = ToolsFinder::Find().GetCameraHolder();
  _cameraObj = rig.Owner();
  _target = std::move(ball);
  // The rig would otherwise go on moving the same camera.
  rig.SetEnabled(false);
}

void GoversFinish::OnFrame() {
  if (_cameraObj && !_finished)
    _cameraObj->SetPosition(Lerp(_cameraObj->Position(), _target->Position(), 0.1f));
}

void CircleFinish::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(BallTag)) return;
  _finishParticle->Play();
  Owner().Require<Animator>().SetEnabled(true);
  _goversFinish->SetFinished(true);
  ShakeCamera();
  After(Seconds(1), [this] {
    Use<Physics>().gravity = LevelGravity;
    WinLevel(_award);
  });
  StartRoutine(ChangeCameraFocusLength(Camera::Main()->Owner()));
}

Routine CircleFinish::ChangeCameraFocusLength(Handle<Object> camera) {
  const Vec3 back{0, 0, -20};
  co_await Seconds(0.5);
  // Stopped first, so that the animation cannot overwrite the positions set below.
  camera->Require<Animator>().SetEnabled(false);
  while (camera->LocalPosition().z > back.z) {
    camera->SetLocalPosition(Lerp(camera->LocalPosition(), back, 0.05f));
    co_await PhysicsStep();
  }
}

}  // namespace dorvane
