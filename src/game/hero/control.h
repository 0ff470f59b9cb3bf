// The hero. While the finger is down the blade grows under him; when it lifts, the blade is pinned at its
// base and tipped, and carries him on. Once he has come to rest he steps off, and may grow it again.
#pragma once

#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class BladeBuilder;
class CamMove;
class GameManager;
class ReturningPlayerToGame;
class SoundController;
class Stick;

class Control : public Component, public CollisionListener {
 public:
  static constexpr int CeilingSearchDistance = 2;
  static constexpr float FloorSearchXDistance = 2.0f;
  static constexpr float FloorContactYDistance = 5.3f;
  static constexpr float MinGarbageLength = 4.0f;
  static constexpr float SpinTapTime = 0.3f;
  /// From his feet to his origin, and from that to his sides.
  static constexpr float StandingHeight = 1;
  static constexpr float HalfWidth = 1.5f;

  static inline Handle<Control> Instance;

  void TouchScreen();
  void TouchScreenUp();
  void FerrisWheelFinishJump();
  /// Ends a growth without tipping the blade. Until then it is held fast, and no force can throw it.
  void LetGoOfGrownBlade();
  void Fail();
  /// Continues after a fail: where the last swing began, or with `undo` one swing further back each time.
  void ReturnGame(bool undo);
  /// Parts the hero from the blade, whatever they are doing, and makes him ready for the next swing.
  void FreeIt();
  void DestroyStickBlade(Object& blade);
  void SetStickLong(float length);
  void LateStick();

  /// Standing, with the blade put away.
  bool IsReady() const { return _startTap && _floored && CanTapToGrow; }
  bool HasFailed() const { return _failed; }
  float FloorY() const { return _floorY; }

  Handle<Object> Anchor;
  Handle<Object> _growingStick;
  Handle<Object> MidleStick;
  Handle<Object> StickParent;
  Handle<Object> ParticleCube2;
  Handle<BladeBuilder> _bladeBuilder;
  float maxLong = 0;

  // The finishes and obstacles steer the hero through these.
  float CurrentLong = 0;
  bool CanTapToGrow = true;
  bool _isGrowing = false;
  bool _canGrow = false;
  bool _floored = false;
  bool _finishGrowing = false;
  bool _finished = false;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void Tap();
  void ConditionsForGrowth();
  void SetStick();
  void Growth();
  bool CeilingClose() const;
  void TapEnd();
  Routine SetForce();
  Routine CheckFinish();
  void LeaveBladeBehind();
  void StandClear();
  void FindFloor();
  void Spin();
  Routine KnockBack();
  float BladeLength() const { return _growingStick->LocalPosition().y; }

  Handle<ReturningPlayerToGame> _returningPlayerToGame;
  Handle<Stick> _stickController;
  Handle<Body> _heroRigidbody, _stickRigidbody;
  Handle<GameManager> _gameManager;
  Handle<SoundController> _soundController;
  Handle<CamMove> _camController;
  float _bladeSpeedRate = 0;

  RoutineHandle _restTest;
  Vec3 lastHeroPos{0};
  bool _startTap = true;
  bool _pressedToGrow = false;
  bool _failed = false;
  bool _landedSound = false;
  float _floorY = 0;
  float _groundSoundTimer = 0;
  float _spinForceTimer = 0;
};

}  // namespace dorvane
