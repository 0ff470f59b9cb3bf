// A cube that the blade cuts. Its front half flies towards the camera and its back half may stay in place.
#pragma once

#include "engine/render/material.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class CuttingLevelProgress;
class ObstacleCubeCounter;
class PoolOfCutableCubes;

/// Anything that counts towards an obstacle being fully cut.
class ICutableObject {
 public:
  virtual ~ICutableObject() = default;
  virtual void CutObject() = 0;
};

class CutableObject : public Component, public ICutableObject, public CollisionListener {
 public:
  void CutObject() override;
  void InitialTotalCubeValue();
  /// Makes a cube that has been used as new again.
  void Renew();

  /// For the half that stays; without one it keeps the cube's.
  MaterialPtr material;
  bool StayInParent = false;
  bool CloningNeeded = false;
  /// Without one, the cube is destroyed after its cut.
  Handle<PoolOfCutableCubes> Pool;
  bool Cut = false;

 private:
  /// Each activation is a new life in a new level.
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  Routine BeginCut();
  void Halve();
  void LeaveHalfInPlace();

  Handle<ObstacleCubeCounter> _obstacleCubeCounter;
  Handle<CuttingLevelProgress> _cuttingLevelProgress;
  Handle<Body> rigidBody;
};

}  // namespace dorvane
