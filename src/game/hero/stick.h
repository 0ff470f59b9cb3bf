// The blade's body, and what it does when it meets things: once it has turned far enough its point drives
// into the ground; on danger it breaks; cubes and diamonds brake it. Its origin is its base, where the point
// is.
#pragma once

#include "engine/render/particle_system.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class ASMRController;
class BladeBuilder;
class CamMove;
class Control;
class QuillmarConfig;
class ScreenNote;
class SoundController;

class Stick : public Component, public CollisionListener {
 public:
  static constexpr float UpperAngleThreshold = -85;
  static constexpr float DriveInAngle = -120;
  static constexpr float LowerAngleThreshold = -200;

  static inline Handle<Stick> Instance;

  void ChangeRigidbodyKinematic(bool active);
  void SetSpinForce(float force);
  void SetDrag(float dragKf);
  void PinTo(Body& anchor);
  void DisactiveAnchor();
  void StopDriveInRoutine();
  /// Puts the tip, and stretches the middle piece, this far from the base.
  void SetLength(float length);
  /// Stops it, and stands it at `place` with no length.
  void Park(Vec3 place);

  void SetForceStatic(bool value) { _forceStatic = value; }
  void SetDriveInTrigger(bool value) { _driveInTrigger = value; }

  Handle<Object> mid, end, localTouch;
  Handle<Control> Hero;
  Handle<ParticleSystem> _DriveInParticle;
  Handle<ScreenNote> screenNote;
  Handle<BladeBuilder> _bladeBuilder;

  bool CanDriveIn = false;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnContactStay(const Contact& contact) override;

  void PressDown();
  void ArmDriveIn();
  Routine SetCanDriveIn();
  void DriveIn();
  bool HeroOnTheGround() const;
  void Break(Vec3 point, bool onDanger);
  Object& BreakOffPiece(float length);

  Handle<Collider> _driveInCollider;
  Handle<Body> _rig;
  Handle<Joint> _joint;
  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  Handle<SoundController> _soundController;
  Handle<CamMove> _cameraMove;
  Handle<ASMRController> _aSMRController;

  float zRot = 0;
  bool _driveInTrigger = true;
  bool _forceStatic = false;
  bool _needSmileNote = true;
  RoutineHandle _resetDrag;
  /// Every arming routine of this swing: one left running would stick the next blade fast where it stands.
  std::vector<RoutineHandle> _driveInCor;
};

}  // namespace dorvane
