/*
 * The mouth of the abyss turns the camera and keeps the total, the rings add to it, and the bottom
 * halts the blade and raises its event; Finished then wins the level with the total.
 */
#include "game/finishes/abyss_finish.h"

#include "game/finishes/hero_handover.h"
#include "game/hero/cam_move.h"
#include "game/hero/stick.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void AbyssFinish::OnStart() {
  After(Seconds(1), [this] { RemoveCloseMackgroundObjects(); });
}

void AbyssFinish::RemoveCloseMackgroundObjects() { HideBackgroundNear(Owner().Position()); }

void AbyssFinish::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so that other colliders do not use up the single entry.
  if (!other.HasTag(tag::Player) || std::exchange(_isCamPosReady, true)) return;
  SetCameraPos();
  entered.Raise();
}

void AbyssFinish::SetCameraPos() {
  RequireWithTag(tag::Fail).SetActive(false);
  ToolsFinder::Find().GetCameraHolder().SetAbyssCameraPosition();
}

void AbyssFinish::Finished() {
  // The total is read when the delay ends, so a ring passed meanwhile still counts.
  After(Seconds(0.5), [this] { WinLevel(_award); });
}

void CircleController::OnTriggerEnter(Collider& other) {
  if (!IsHeroOrBlade(other)) return;
  // Switched off first, so that hero and blade passing together are paid once.
  _selfTrigger->SetEnabled(false);
  ToolsFinder::Find().GetSoundController().PlayKeySound();
  _particle->Play();
  ShakeCamera();
  _abyssFinish->AddAward(_award);
  _circle->SetActive(false);
}

void AbyssFinishTrigger::OnTriggerEnter(Collider& other) {
  if (!IsHeroOrBlade(other) || IsBeingDestroyed()) return;
  Stick& stick = *Stick::Instance;
  stick.SetEnabled(false);
  stick.StopAllRoutines();
  stick.ChangeRigidbodyKinematic(true);
  ToolsFinder::Find().GetCameraHolder().SetAbyssCameraPosition2();
  Destroy();
  reached.Raise();
}

}  // namespace dorvane
