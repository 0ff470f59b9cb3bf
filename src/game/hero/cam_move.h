// The level's camera rig: a holder that follows the hero, a head that the finishes move to vantage points,
// and a camera that turns, and draws back a little while the blade cuts. All easing is by the frame.
#pragma once

#include "engine/render/camera.h"
#include "game/prelude.h"

namespace dorvane {

class Control;

class CamMove : public Component {
 public:
  static constexpr float BasicSpeed = 0.38f;
  static constexpr float NoLimit = -1000;
  /// How the camera is turned on its head while it follows a thrown blade.
  static constexpr Vec3 FinishAngles{31, 48, -21};
  static inline Handle<CamMove> Instance;

  Handle<Object> Target() const { return _target; }
  void SetTarget(Handle<Object> target) { _target = std::move(target); }
  /// The holder goes no further along the level than this.
  float TargetX() const { return targetX; }
  void SetTargetX(float x) { targetX = x; }
  void SetSpeed(float value) { _speed = value; }
  void ResetSpeed() { _speed = BasicSpeed; }

  void LookAtHero(bool isLook) { _lookAtHero = isLook; }
  void SetFinishPosition();
  void ChangeCameraSizewholeCutting(float power, bool perfect);
  void SetAbyssCameraPosition();
  void SetAbyssCameraPosition2();
  void SetDrumCameraPosition();

  Handle<Object> _target, _sward;
  Handle<Camera> _camera;
  Handle<Object> _camHead, _lookTargetObject;
  /// The head takes their rotation as well as their place.
  Handle<Object> _finishCameraPoint, _abyssFinishPoint, _abyssFinishPoint2, _drumFinishPoint;
  float _maxCamView = 50;
  float _minCamView = 0;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;
  Vec3 FollowGoal() const;
  void TurnCamera(const Quat& goal, float fraction);
  void EaseHead(const Object& point, float fraction);
  Routine Zoom();
  void MoveHead(Handle<Object> point, float fraction);
  Routine HeadMove(Handle<Object> point, float fraction);

  Handle<Control> _hero;
  RoutineHandle _headMove;
  float _speed = BasicSpeed;
  float _targetCamView = 50;
  float targetY = 0;
  float targetX = NoLimit;
  bool _lookAtHero = false;
  bool _finish = false;
};

/// Jolts the main camera.
void ShakeCamera();

}  // namespace dorvane
