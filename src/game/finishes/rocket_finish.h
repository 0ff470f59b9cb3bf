// The hero boards a rocket and the aim panel sets the strength of its launch. The level is won, under a
// parachute, with the largest reward of the height zones that he has passed.
#pragma once

#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "game/finishes/aim_panel.h"
#include "game/layers.h"

namespace dorvane {

class RocketFinish : public Component, public CollisionListener, public AimPanel {
 public:
  void AimSet(float kf) override;
  /// It never goes down.
  void SetReward(int reward);

  /// Of the camera rig, relative to the hero in flight.
  Vec3 _finishCameraPosition{2.3f, -12.5f, 3.3f};
  Handle<Object> _parachute, _rocket;
  /// The two legs of his way on board. He takes the rotation of the first.
  Handle<Object> _heroStartPoint, _heroStartPoint2;
  Handle<ParticleSystem> _startFire, _littleExplosion, _bigExplosion;
  Event<> boarding, launched;
  Event<int> rewardRaised;

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine ComeToRocket();
  Routine CamSet();
  Routine FindFinish();
  Routine FinalScreenSet();

  Handle<Object> _hero;
  RoutineHandle _cameraTurn, _cameraRide;
  bool _finished = false;
  int _reward = 0;
};

/// A height zone, which counts once. One without particles is a marker, and only changes its material.
class RocketFinishDistaceTrigger : public Component, public CollisionListener {
 public:
  Handle<ParticleSystem> _parts1, _parts2;
  MaterialPtr _finishMat;
  int _reward = 0;
  Handle<RocketFinish> _rocketFinish;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace dorvane
