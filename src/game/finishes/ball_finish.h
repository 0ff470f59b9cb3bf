// A ball flies along a fixed path at a stand of circles, with the camera after it. The circle that it enters
// wins the level with its award.
#pragma once

#include "engine/render/particle_system.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class BallFlight : public Component {
 public:
  /// The ball visits only every fifth point.
  static constexpr std::size_t Stride = 5;

  void ThrowBall() { StartRoutine(ThrowBallbyPoints()); }
  void ThrowBallWithoutPhysics() { ThrowBall(); }

  Handle<Object> _ball;
  /// Relative to the root of the ball's tree.
  std::vector<Vec3> _flightPoints;

 private:
  Routine ThrowBallbyPoints();
};

class GoversFinish : public Component {
 public:
  void SetNewCameraCondition(Handle<Object> ball);
  void SetFinished(bool finished) { _finished = finished; }

  Handle<Object> _circleStand;

 private:
  void OnStart() override;
  void OnFrame() override;

  Handle<Object> _cameraObj, _target;
  bool _finished = false;
};

class CircleFinish : public Component, public CollisionListener {
 public:
  static constexpr char BallTag[] = "GoverBall";

  Handle<GoversFinish> _goversFinish;
  int _award = 0;
  Handle<ParticleSystem> _finishParticle;

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine ChangeCameraFocusLength(Handle<Object> camera);
};

}  // namespace dorvane
