// What the crystal levels build on a diamond: the big crystal, the diamond that counts as a cut, and the
// dice.
#pragma once

#include "game/cutting/cutable_object.h"

namespace dorvane {

/// Bursts into little falling crystals when its diamond is picked up.
class BigCrystal : public Component {
 public:
  static constexpr int CountLittleDiamonds = 30;
  static constexpr float MaxRandomizePosition = 10;
  static constexpr float RandomDelayInstanceCrystals = 0.3f;

  void CreateLittleDiamonds();
  static Routine CreateLittleDiamond(Handle<Object> crystal);

  Blueprint littleCrystal;

 private:
  void OnCreate() override;
  bool isRelease = false;
};

/// Picking its diamond up is one cut of the obstacle that is its parent.
class CutableDiamond : public Component, public ICutableObject {
 public:
  void CutObject() override;

 private:
  void OnStart() override;
  Handle<ObstacleCubeCounter> _obstacleCubeCounter;
};

/// Rolls in the air and drops when the obstacle that is its parent has been fully cut.
class Dice : public Component {
 public:
  void FullCut();
  Routine RotationObject(int randomStepX);

 private:
  void OnStart() override;
};

}  // namespace dorvane
