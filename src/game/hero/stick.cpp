/*
 * The blade is pinned to an anchor, topples, and is watched by its angle on every physics step.
 * Past a certain angle short routines arm it, and the next ground its trigger meets stops it
 * there. Cuts change its angular drag for a moment, and a contact along its length breaks it in
 * two: the part at the base becomes garbage, while this object carries on as the rest. CanDriveIn
 * says whether it is armed, and _driveInTrigger lets it drive in once until something sets it
 * again.
 */
#include "game/hero/stick.h"

#include "game/config/remote_config_factory.h"
#include "game/cutting/diamond.h"
#include "game/hero/blade_builder.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"
#include "game/missions/missions_container.h"
#include "game/screens/screen_note.h"
#include "game/sound/asmr_controller.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

// Radians a second. Pinned, it must fall slowly enough to be watched.
constexpr float PinnedSpeedCap = 2.5f;
constexpr float LooseSpeedCap = 7;
constexpr float FreeAngularDrag = 0.5f;
/// The rest of a broken blade begins this far past the contact, clear of what broke it.
constexpr float BreakClearance = 2;

}  // namespace

void Stick::OnEnable() {
  _driveInCollider = Owner().Require<BoxCollider>();
  _rig = Owner().Require<Body>();
}

void Stick::OnStart() {
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
  _soundController = ToolsFinder::Find().GetSoundController();
  _cameraMove = ToolsFinder::Find().GetCameraHolder();
  _aSMRController = RequireObject("ASMRController").Require<ASMRController>();
}

// While _forceStatic is set, a request to free the body still leaves it kinematic.
void Stick::ChangeRigidbodyKinematic(bool active) { _rig->SetKinematic(_forceStatic || active); }

void Stick::SetLength(float length) {
  end->SetLocalPosition({0, length, 0});
  mid->SetLocalPosition({0, length / 2, 0}).SetLocalScale({0.8f, length, 0.2f});
}

void Stick::Park(Vec3 place) {
  ChangeRigidbodyKinematic(true);
  DisactiveAnchor();
  // Without this, a routine still waiting would set CanDriveIn again after it is cleared below.
  StopDriveInRoutine();
  CanDriveIn = false;
  Owner().SetPosition(place).SetRotation(NoRotation);
  SetLength(0);
}

void Stick::PinTo(Body& anchor) {
  // This goes first: it removes an earlier joint, and it also restores the loose speed cap, which
  // would otherwise overwrite the pinned one.
  DisactiveAnchor();
  _joint = Owner().Add<Joint>(anchor);
  _rig->maxAngularSpeed = PinnedSpeedCap;
}

void Stick::DisactiveAnchor() {
  if (_joint) _joint->Destroy();
  _rig->maxAngularSpeed = LooseSpeedCap;
}

/// Left to its own weight, a long blade would take seconds to crawl through cubes.
void Stick::PressDown() {
  constexpr float BriskLength = 20;
  // Up to length 20 nothing is added. At 30 the extra is 0.5, half of the level's gravity on top.
  const float extra = std::max(end->LocalPosition().y / BriskLength - 1, 0.0f);
  _rig->AddForce(LevelGravity * extra, ForceMode::Acceleration);
}

void Stick::OnPhysicsStep() {
  // Presses only while the joint holds and the timer started by a cut is still pending.
  if (_joint && !_joint->IsBeingDestroyed() && _resetDrag) PressDown();
  // Shifts the angle to the negative range of the thresholds: a reading of 270 becomes -90, inside
  // the window from -200 to -85.
  zRot = EulerAngles(Owner().Rotation()).z - 360;
  if (zRot <= LowerAngleThreshold || zRot >= UpperAngleThreshold) return;
  if (end->Position().y <= Owner().Position().y) DisactiveAnchor();
  // This holds on many steps of one fall, and each starts another routine; ArmDriveIn therefore
  // drops the finished handles first.
  if (zRot < DriveInAngle) ArmDriveIn();
}

void Stick::ArmDriveIn() {
  std::erase_if(_driveInCor, [](const RoutineHandle& routine) { return !routine; });
  _driveInCor.push_back(StartRoutine(SetCanDriveIn()));
}

void Stick::StopDriveInRoutine() {
  for (const RoutineHandle& routine : std::exchange(_driveInCor, {})) routine.Stop();
  // A routine stopped during its first 0.4 seconds has left the collider off and can no longer
  // turn it back on.
  _driveInCollider->SetEnabled(true);
}

/// The point is blunt for a moment, so that it does not stick in the ground that it is leaving.
Routine Stick::SetCanDriveIn() {
  _driveInCollider->SetEnabled(false);
  CanDriveIn = true;
  co_await Seconds(0.4);
  _driveInCollider->SetEnabled(true);
  co_await Seconds(0.3);
  CanDriveIn = true;
}

void Stick::OnTriggerEnter(Collider& other) {
  if (CanDriveIn && (other.HasTag(tag::Ground) || other.HasTag(tag::FinishGround))) {
    DriveIn();
  } else if (other.HasTag(tag::Ground)) {
    // A blade that is being grown stays upright, even while a ceiling holds its growth back.
    if (!_forceStatic && !Hero->_canGrow && !Hero->_isGrowing) _rig->SetKinematic(false);
  } else {
    Diamond::PickUpIfDiamond(other);
  }
  if (CanDriveIn && other.HasTag(tag::Danger)) DisactiveAnchor();
}

void Stick::DriveIn() {
  // Several ground triggers may be entered in one swing; the exchange lets only the first through.
  // SetSpinForce, a break with the tip to the right, or SetDriveInTrigger makes it ready again.
  if (!std::exchange(_driveInTrigger, false)) return;
  _soundController->PlayDriveInSound();
  _rig->SetKinematic(true);
  _DriveInParticle->Owner().SetPosition(Owner().Position());
  _DriveInParticle->Play();
  ShakeCamera();
  // With the hero already standing on ground, the blade still sticks, but it earns neither the
  // note nor mission progress.
  if (HeroOnTheGround()) return;
  if (_needSmileNote) screenNote->SetStabbedNote();
  MissionsContainerMono::MissionsForDayContainerInstance->SetValue(StuckKnife, 1);
}

bool Stick::HeroOnTheGround() const {
  constexpr float Near = 7.3f;
  const auto hit =
      Use<Physics>().Raycast({Hero->Owner().Position() - Vec3{0, 0, 5}, axis::Down}, layer::Terrain);
  // No terrain below him counts as not on the ground, and so does terrain further than 7.3 from
  // the ray's start.
  return hit && hit->distance <= Near;
}

void Stick::SetSpinForce(float force) {
  // A body with any linear drag ignores the spin altogether, and keeps its joint.
  if (_rig->drag != 0) return;
  DisactiveAnchor();
  _needSmileNote = false;
  _rig->SetVelocity(Vec3{0});
  _rig->AddTorque(Owner().Forward() * -1000000.0f * force);
  _rig->AddForce((axis::Up + axis::Right) * 10000.0f * force);
  _driveInTrigger = true;
  ArmDriveIn();
}

void Stick::SetDrag(float /*dragKf*/) {
  constexpr float CutZoom = 0.2f;
  // Each new cut cancels the pending release, so the slicing drag lasts until 0.1 seconds after
  // the latest one.
  _resetDrag.Stop();
  if (CanDriveIn) {
    _rig->angularDrag = 0;
    _cameraMove->ChangeCameraSizewholeCutting(1, true);
    _aSMRController->StopContinuousHaptic();
    _aSMRController->PlayHaptic();
  } else {
    _rig->angularDrag = _quillmarConfig->SlicingAngularDrag();
    if (Owner().IsActive()) {
      _resetDrag = After(Seconds(0.1), [this] {
        _rig->angularDrag = FreeAngularDrag;
        _aSMRController->StopContinuousHaptic();
      });
      _aSMRController->PlayContinuousHaptic();
    }
    _cameraMove->ChangeCameraSizewholeCutting(CutZoom, false);
  }
  _cameraMove->ChangeCameraSizewholeCutting(CutZoom, false);
  _aSMRController->PlayCutSound();
}

void Stick::OnContactStay(const Contact& contact) {
  const bool onDanger = contact.other.HasTag(tag::Danger);
  if (!onDanger && !contact.other.HasTag(tag::PowerObstacle)) return;
  for (const Vec3 point : contact.points) {
    // Read anew for every point, because a Break in this loop moves both ends.
    const float base = Owner().Position().x, tip = end->Position().x;
    // With base 10, tip 30 and a contact at 18, danger breaks the blade but a power obstacle does
    // not. With the ends swapped, both break it.
    if ((onDanger && base < point.x && point.x < tip) || (tip < point.x && point.x < base))
      Break(point, onDanger);
  }
}

void Stick::Break(Vec3 point, bool onDanger) {
  DisactiveAnchor();
  localTouch->SetPosition(point);
  // Measured along the blade from its base. A contact at 12 on a blade of 30 gives a cut at 14: 14
  // breaks off and 16 remains.
  const float cut = localTouch->LocalPosition().y + BreakClearance;
  localTouch->SetLocalPosition({0, cut, 0});
  // Must come before SetLength, since the piece is copied from the middle part and compared with
  // its full size.
  Object& piece = BreakOffPiece(std::abs(cut));

  // Near the tip the clearance can pass the end: a contact at 29 of 30 cuts at 31, and the
  // absolute value keeps the rest at 1.
  const float rest = std::abs(end->LocalPosition().y - cut);
  Owner().SetPosition(localTouch->Position());
  SetLength(rest);
  _bladeBuilder->ClearAll();
  _bladeBuilder->UpdateBladeSize(true, false);
  _soundController->BreakSound();

  // A rest that points right may drive in once more, so the trigger and the note are renewed.
  if (end->Position().x > Owner().Position().x) {
    _needSmileNote = _driveInTrigger = true;
    _rig->SetKinematic(true).SetKinematic(false).angularDrag = 0;
    if (onDanger) {
      _rig->AddTorque({0, 0, -10000000});
      _rig->AddForce({140000, 0, 0});
    }
    if (Owner().IsActive()) ArmDriveIn();
  }
  Hero->DestroyStickBlade(piece);
}

Object& Stick::BreakOffPiece(float length) {
  const Vec3 whole = mid->LocalScale();
  Object& piece = mid->CopyDormant(Owner()).SetLayer(layer::Garbage).SetTag(tag::GarbageBlade);
  // Placed while still under the stick, so that half its length is measured along the blade. It is
  // never shorter than 1.
  piece.SetLocalPosition({0, length / 2, 0}).SetLocalScale({whole.x, std::max(length, 1.0f), whole.z});
  piece.SetParent(nullptr).Add<Body>();

  const Object& look = _bladeBuilder->Owner();
  Object& copy = look.CopyDormant().SetPosition(look.Position()).SetRotation(look.Rotation());
  auto& builder = copy.SetLocalScale(Owner().LocalScale()).Wake().Require<BladeBuilder>();
  builder.ClearAll();
  if (std::abs(piece.LocalScale().y - whole.y) > 1) {
    builder._bladeTransform = piece;
    builder.UpdateBladeSize(true, false);
  }
  copy.SetParent(piece.Wake());
  return piece;
}

}  // namespace dorvane
