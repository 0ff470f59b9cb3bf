/*
 * Each component here waits for an event of another: the crystal and the cuttable diamond for
 * their own diamond's release, the dice for its parent obstacle's reward.
 */
#include "game/cutting/crystals.h"

#include "game/cutting/diamond.h"
#include "game/cutting/obstacle_cube_counter.h"

namespace dorvane {

void BigCrystal::OnCreate() {
  Owner().Require<Diamond>().ReleasedCrystal.Subscribe(*this, &BigCrystal::CreateLittleDiamonds);
}

void BigCrystal::CreateLittleDiamonds() {
  // The exchange sets the flag and returns its old value, so a second release spawns nothing.
  if (std::exchange(isRelease, true)) return;
  for (int i = 0; i < CountLittleDiamonds; ++i) {
    StartRoutine(CreateLittleDiamond(
        Object::Spawn("LittleCrystal", {}, littleCrystal).SetPosition(Owner().Position())));
  }
}

// Thirty of these run side by side. Each shifts its crystal by up to 10 on every axis, then waits
// up to 0.3 s, so that the burst is spread in both place and time.
Routine BigCrystal::CreateLittleDiamond(Handle<Object> crystal) {
  Random& random = Use<Random>();
  Vec3 position = crystal->Position();
  for (int i = 0; i < 3; ++i) position[i] += random.Range(-MaxRandomizePosition, MaxRandomizePosition);
  crystal->SetPosition(position);
  co_await RealSeconds(random.Range(0.0f, RandomDelayInstanceCrystals));
  auto& diamond = crystal->Require<Diamond>();
  diamond.SetCanFall(true);
  diamond.PickUp();
}

void CutableDiamond::OnStart() {
  _obstacleCubeCounter = Owner().Parent()->Require<ObstacleCubeCounter>();
  Owner().Require<Diamond>().ReleasedCrystal.Subscribe(*this, &CutableDiamond::CutObject);
}

void CutableDiamond::CutObject() { _obstacleCubeCounter->RemoveCube(); }

void Dice::OnStart() {
  Owner().Parent()->Require<FullCutedObstacle>().RewardEvent.Subscribe(*this, &Dice::FullCut);
}

void Dice::FullCut() {
  const int randomStepX = Use<Random>().Range(1, 4);
  Owner().Rotate({0, 180 * Use<Random>().Range(0, 3), 0});
  StartRoutine(RotationObject(randomStepX));
}

Routine Dice::RotationObject(int randomStepX) {
  constexpr int DegreesPerStep = 5;
  // Since 90 is a multiple of 5, the roll ends exactly on a quarter turn: a randomStepX of 2 takes
  // 36 physics steps to turn 180 degrees.
  for (int turned = 0; turned < randomStepX * 90; turned += DegreesPerStep) {
    Owner().Rotate({0, 0, DegreesPerStep});
    co_await PhysicsStep();
  }
  // Physics takes over after the last step; released sooner, the dice would fall while still being
  // turned.
  Owner().Require<Body>().SetKinematic(false);
}

}  // namespace dorvane
