/*
 * Runs each swing as a cycle of flags. OnPhysicsStep calls Tap while the finger is down: the first
 * Tap mounts the hero on the blade, later ones lengthen it. TapEnd pins the base, frees the
 * blade's body and starts SetForce and CheckFinish. Once he rests, FreeIt parts the two and sets
 * _startTap, without which Tap begins no new blade. OnFrame keeps _floored and the floor height
 * current by casting rays.
 */
#include "game/hero/control.h"

#include "game/config/remote_config_factory.h"
#include "game/cutting/diamond.h"
#include "game/finishes/finish_start.h"
#include "game/hero/blade_builder.h"
#include "game/hero/cam_move.h"
#include "game/hero/returning_player_to_game.h"
#include "game/hero/stick.h"
#include "game/levels/game_manager.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr float TapSpinForce = 10;
constexpr float RestingDistance = 0.004f;
constexpr float LandingSoundPause = 0.5f;
const Vec3 ParkedBlade{10, -1000, 10};

std::optional<RayHit> CastAtTerrain(Vec3 from, Vec3 direction) {
  return Use<Physics>().Raycast({from, direction}, layer::Terrain);
}

// The handle is tested on each pass, as the blade may be destroyed during the wait. A scale of 2
// loses 0.02 a step and is gone after 100.
Routine ShrinkAway(Handle<Object> blade) {
  constexpr int Steps = 100;
  const Vec3 step = blade->LocalScale() / static_cast<float>(Steps);
  for (int i = 0; i < Steps && blade; ++i) {
    blade->SetLocalScale(blade->LocalScale() - step);
    co_await Seconds(0.01);
  }
  if (blade) blade->Destroy();
}

}  // namespace

void Control::OnStart() {
  Physics& physics = Use<Physics>();
  physics.gravity = LevelGravity;
  _bladeSpeedRate = QuillmarRemoteConfigFactory::Create()->BladeGrowthRate();
  _returningPlayerToGame = Owner().Require<ReturningPlayerToGame>();
  _stickController = Stick::Instance;
  _heroRigidbody = Owner().Require<Body>();
  _stickRigidbody = StickParent->Require<Body>();
  ToolsFinder& tools = ToolsFinder::Find();
  _gameManager = tools.GetGameManager();
  _soundController = tools.GetSoundController();
  _camController = tools.GetCameraHolder();

  using namespace layer;
  for (const auto& [a, b] : {std::pair(Blade, Garbage),
                             {Hero, Blade},
                             {Hero, Garbage},
                             {Debris, Debris},
                             {Sensor, Debris},
                             {Sensor, Garbage},
                             {Sensor, Sensor}}) {
    physics.IgnoreLayerCollision(a, b);
  }
  // One swing without a finger, at most one growth step long, takes hero and blade through the
  // whole cycle once.
  Tap();
  TapEnd();
}

void Control::OnPhysicsStep() {
  // _isGrowing keeps the growth going after he has risen too far for FindFloor to count him as
  // standing.
  if (_pressedToGrow && (_isGrowing || _floored) && CanTapToGrow) Tap();
}

void Control::OnFrame() {
  const bool standing = _floored && !_stickController->CanDriveIn && CanTapToGrow;
  ParticleCube2->SetActive(standing);
  if (standing) ParticleCube2->SetPosition(Owner().Position());
  FindFloor();
  _groundSoundTimer -= DeltaTime();
  _spinForceTimer += DeltaTime();
}

void Control::TouchScreen() {
  _pressedToGrow = true;
  // TapEnd sets the timer to -0.3 and OnFrame counts it up, so a new tap within 0.3 seconds spins
  // the blade. Spin sets it to 1, which allows one spin a swing.
  if (!_isGrowing && !_floored && !_finished && _spinForceTimer < 0) Spin();
}

void Control::TouchScreenUp() {
  _pressedToGrow = false;
  if (_isGrowing && CanTapToGrow) TapEnd();
}

void Control::FerrisWheelFinishJump() {
  LetGoOfGrownBlade();
  Spin();
}

void Control::LetGoOfGrownBlade() {
  _isGrowing = _canGrow = false;
  _stickController->ChangeRigidbodyKinematic(false);
}

void Control::Spin() {
  _stickController->SetSpinForce(TapSpinForce);
  _spinForceTimer = 1;
}

void Control::Tap() {
  if (_startTap && !_isGrowing) ConditionsForGrowth();
  // With a maxLong of 10 and a rate of 0.5, the last step ends at 9.5. A close ceiling only halts
  // the growth; the blade stays held until the finger lifts.
  if (_canGrow && CurrentLong + _bladeSpeedRate < maxLong && !CeilingClose()) Growth();
  _bladeBuilder->UpdateBladeSize(false, false);
}

void Control::ConditionsForGrowth() {
  // ReturnGame brings him back to this place, so it is saved before he is moved onto the blade.
  // SetStick also comes before that, since it takes the ground from his parent.
  _returningPlayerToGame->SetLastPosition(Owner());
  SetStick();
  _heroRigidbody->SetKinematic(true);
  _stickController->ChangeRigidbodyKinematic(true);
  _stickController->SetLength(0);
  StickParent->SetLocalRotation(NoRotation);
  Owner().SetParent(_growingStick).SetLocalPosition({0, StandingHeight, 0}).SetLocalRotation(NoRotation);
  _startTap = false;
  _canGrow = true;
}

void Control::SetStick() {
  Vec3 base = Owner().Position();
  // The base lies at most 5.3 below him, even if the known floor is lower: at height 10, a floor
  // at 9 puts it at 9, and a floor at 0 puts it at 4.7.
  base.y = std::max(_floorY, base.y - FloorContactYDistance);
  // The blade grows from whatever he stands on, and moves with it.
  const Handle<Object> ground = Owner().Parent() == _growingStick ? StickParent->Parent() : Owner().Parent();
  StickParent->SetParent(ground).SetPosition(base);
  Anchor->SetParent(ground).SetPosition(base);
}

void Control::Growth() {
  _isGrowing = true;
  _stickController->CanDriveIn = false;
  _stickController->ChangeRigidbodyKinematic(true);
  CurrentLong += _bladeSpeedRate;
  _stickController->SetLength(BladeLength() + _bladeSpeedRate);
}

bool Control::CeilingClose() const {
  constexpr float HeadHeight = 4;
  for (int offset = -CeilingSearchDistance; offset < CeilingSearchDistance; ++offset) {
    const auto hit = CastAtTerrain(Owner().Position() + Vec3{offset, HeadHeight, 0}, axis::Up);
    if (hit && hit->distance < CeilingSearchDistance) return true;
  }
  return false;
}

void Control::TapEnd() {
  _canGrow = false;
  if (_finishGrowing) {
    FindComponent<FinishStart>()->FinalHeighDone();
    return;
  }
  _stickController->StopDriveInRoutine();
  // The anchor goes to the base before the pin, so that the blade turns about that point. The body
  // is freed before SetForce, as torque does not move a kinematic one. BladeLength still holds the
  // length after CurrentLong is cleared.
  Anchor->SetPosition(StickParent->Position());
  _stickController->PinTo(Anchor->Require<Body>());
  _isGrowing = false;
  _stickController->ChangeRigidbodyKinematic(false);
  StartRoutine(SetForce());
  CurrentLong = 0;
  _restTest = StartRoutine(CheckFinish());
  _spinForceTimer = -SpinTapTime;
}

/// Tips the blade with a torque that builds up over a few steps; a longer blade gets fewer and harder ones.
Routine Control::SetForce() {
  constexpr float Strength = 3000000, ShortestLever = 30;
  // A length of 20 gets steps 0 to 9 with the lever raised to 30; a length of 60 gets steps 0 to
  // 5, each twice as hard. From 120 up there is no torque.
  for (float step = 0; step < 12 - BladeLength() / 10; ++step) {
    _stickRigidbody->AddTorque({0, 0, -std::max(BladeLength(), ShortestLever) * step * Strength / maxLong});
    co_await PhysicsStep();
  }
}

/// Waits for the toppled blade to settle, then lets the hero step off.
Routine Control::CheckFinish() {
  // Without this wait, a blade that has barely begun to tip could pass for settled.
  co_await Seconds(SpinTapTime);
  for (;;) {
    // On a moving platform, at rest means moving with it.
    const Handle<Object> ground = StickParent->Parent();
    const Vec3 before =
        std::exchange(lastHeroPos, ground ? ground->ToLocal(Owner().Position()) : Owner().Position());
    if (Distance(before, lastHeroPos) < RestingDistance || BladeLength() <= MinGarbageLength) break;
    co_await PhysicsStep();
  }
  // Keep this last: FreeIt stops _restTest, which is normally this very routine.
  FreeIt();
}

void Control::LateStick() {
  After(Seconds(0.5), [this] {
    _restTest.Stop();
    _restTest = StartRoutine(CheckFinish());
  });
}

void Control::FreeIt() {
  // Read before the parent is cleared. LeaveBladeBehind must come before Park and ClearAll, which
  // take away the place and the pieces it copies.
  const bool wasCarried = Owner().Parent() == _growingStick;
  Owner().SetParent(nullptr);
  _heroRigidbody->SetKinematic(false);
  if (wasCarried) StandClear();
  LeaveBladeBehind();

  _stickController->Park(ParkedBlade);
  ParticleCube2->SetPosition(Owner().Position());
  _bladeBuilder->ClearAll();

  // A swing that was cut short must not go on: its rest test would end the next one as it grows.
  _restTest.Stop();
  _startTap = true;
  _isGrowing = _canGrow = false;
  CurrentLong = 0;
}

void Control::LeaveBladeBehind() {
  const Object& look = _bladeBuilder->Owner();
  if (look.ChildCount() == 0 || Distance(Owner().Position(), look.Position()) <= MinGarbageLength) return;
  Object& copy = look.CopyDormant().SetLayer(layer::Garbage).SetTag(tag::GarbageBlade);
  copy.SetPosition(look.Position()).SetRotation(look.Rotation()).SetLocalScale(StickParent->LocalScale());
  DestroyStickBlade(copy.Wake());
}

/// The blade leaves him lying at ground level, or a little in the side of a ledge. This stands him on top.
void Control::StandClear() {
  constexpr float Reach = 4;
  const Vec3 lying = Owner().Position();
  Vec3 standing = lying;
  // The highest hit wins, but he is never lowered: lying at 3, a ledge at 5 puts him at 6, and one
  // at 1 leaves him at 3.
  for (const float offset : {-HalfWidth, 0.0f, HalfWidth}) {
    const auto hit = CastAtTerrain(lying + Vec3{offset, Reach, 0}, axis::Down);
    if (hit && !hit->collider->IsTrigger()) standing.y = std::max(standing.y, hit->point.y + StandingHeight);
  }
  Owner().SetPosition(standing).SetRotation(NoRotation);
}

void Control::DestroyStickBlade(Object& blade) {
  if (Owner().IsActive()) StartRoutine(ShrinkAway(blade));
}

void Control::FindFloor() {
  constexpr int Rays = 8;
  for (int i = 0; i < Rays; ++i) {
    // Offsets run from -2 to 1.5 in steps of 0.5, and the first ray that finds a floor ends the
    // search. Rays that hit something else clear _floored on the way; misses leave it as it was.
    const float offset = FloorSearchXDistance * (2 * static_cast<float>(i) / Rays - 1);
    const auto hit = CastAtTerrain(Owner().Position() + Vec3{offset, 0, 0}, axis::Down);
    if (!hit) continue;
    const Collider& below = *hit->collider;
    if ((hit->distance < FloorContactYDistance && below.HasTag(tag::Ground)) || below.HasTag(tag::Danger) ||
        below.HasTag(tag::Untagged)) {
      if (!_isGrowing) _floored = true;
      _floorY = hit->point.y;
      _camController->LookAtHero(false);
      return;
    }
    _floored = _landedSound = false;
  }
}

void Control::OnTriggerEnter(Collider& other) {
  // FindFloor clears _landedSound in the air, and the timer keeps a quick bounce silent.
  if (other.HasTag(tag::Ground) && !_landedSound && _groundSoundTimer < 0) {
    _soundController->PlayFallOnPlatformSound();
    _landedSound = true;
    _groundSoundTimer = LandingSoundPause;
  } else if (other.HasTag(tag::PowerObstacle)) {
    other.SetEnabled(false);
    StartRoutine(KnockBack());
  } else {
    Diamond::PickUpIfDiamond(other);
  }
  if (other.HasTag(tag::Fail) && !_failed) Fail();
}

Routine Control::KnockBack() {
  CanTapToGrow = false;
  Owner().SetParent(nullptr);
  _heroRigidbody->SetKinematic(false).freedom = {};
  _heroRigidbody->AddForce({0, 500, -2000});
  co_await Seconds(1);
  // He may have fallen into the fail zone meanwhile, and even have been brought back from it.
  if (!_failed && !CanTapToGrow) Fail();
}

void Control::Fail() {
  _soundController->PlayLoseSound();
  _failed = true;
  CanTapToGrow = false;
  _camController->SetEnabled(false);
  _gameManager->FailState();
}

void Control::ReturnGame(bool undo) {
  // FreeIt comes first because it may stand him on a ledge and lets his body fall; the later steps
  // put him in the saved place and hold him there.
  FreeIt();
  _soundController->PlayReturnInGame();
  _failed = false;
  CanTapToGrow = true;
  _camController->SetEnabled(true);
  undo ? _returningPlayerToGame->ReturnHeroToPreviousPosition()
       : _returningPlayerToGame->ReturnHeroToLastPosition();
  _heroRigidbody->SetKinematic(true).freedom = InPlane;
  Owner().GetInChildren<ReturnParticle>()->ReturnParticlePlay();
}

void Control::SetStickLong(float length) {
  ConditionsForGrowth();
  // The length is given, so a held finger must not add to it. StopAllRoutines below also ends a
  // running rest test, which would part him from the new blade.
  _canGrow = false;
  _stickController->CanDriveIn = false;
  CurrentLong += _bladeSpeedRate;
  _stickController->SetLength(length);
  _bladeBuilder->ClearAll();
  _bladeBuilder->UpdateBladeSize(false, true);
  StopAllRoutines();
}

}  // namespace dorvane
