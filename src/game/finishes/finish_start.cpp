/*
 * Leads the last throw through its stages. The trigger brings the hero to his point, once, and
 * lets him grow the blade; FinalHeighDone ends the growing and shows the aim bar; FinalTap stops
 * the handle and passes its force to AimTaskDone, which lets go of the blade and spins it. The
 * handle's animator is stopped before its place is read, so the force matches what the player
 * sees.
 */
#include "game/finishes/finish_start.h"

#include "engine/animation/animator.h"
#include "game/finishes/hero_handover.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"
#include "game/hero/stick.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr float GreatestForce = 100, LeastForce = 30;

}  // namespace

float FinalAimTask::Force() const {
  // With _maxXPoint at 200 and the handle at -50, the force is 100 - 50 / 200 * 100 = 75.
  // _maxXPoint must not be 0, and a handle beyond it would make the force negative.
  return GreatestForce - std::abs(_handle->AnchoredPosition().x) / _maxXPoint * GreatestForce;
}

void FinalAimTask::FinalTap() {
  Owner().Require<Animator>().speed = 0;
  stopped.Raise(Force() / GreatestForce);
  FindComponent<FinishStart>()->AimTaskDone(Force());
}

void FinishStart::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so that another collider can't use up the one start.
  if (!other.HasTag(tag::Player) || std::exchange(Finished, true)) return;
  FinishBlock->SetActive(false);
  StartRoutine(SetHeroToPoint());
  ToolsFinder::Find().GetHero()._finishGrowing = true;
}

Routine FinishStart::SetHeroToPoint() {
  constexpr int MostMoves = 50;
  constexpr float Arrived = 0.5f, Fraction = 0.1f;
  const Handle<Control> hero = ToolsFinder::Find().GetHero();
  const Handle<Object> object = hero->Owner();
  hero->FreeIt();
  hero->CanTapToGrow = false;
  co_await Seconds(0.5);

  const Vec3 point = FinishPoint->Position();
  // Each move covers a tenth of the way left: from 10 away he is within 0.5 after 29 moves. The
  // cap ends the loop on a longer way, and the jump to the exact point below closes whatever gap
  // is left.
  for (int moves = 0; moves < MostMoves && Distance(object->Position(), point) > Arrived; ++moves) {
    object->SetPosition(Lerp(object->Position(), point, Fraction));
    object->SetRotation(Lerp(object->Rotation(), NoRotation, Fraction));
    // Or the speed of his fall would build up, and drive him into the ground.
    object->Require<Body>().SetVelocity(Vec3{0});
    co_await PhysicsStep();
  }
  hero->CanTapToGrow = true;
  object->SetPosition(point).SetRotation(NoRotation);
  ready.Raise();
}

void FinishStart::FinalHeighDone() {
  _finalAimTask->Owner().SetActive(true);
  ToolsFinder::Find().GetHero().CanTapToGrow = false;
  grown.Raise();
}

void FinishStart::AimTaskDone(float force) {
  LogInfo("{}", force);
  _finalAimTask->Owner().SetActive(false);
  throwing.Raise();
  StopHero().LetGoOfGrownBlade();
  // A handle at the bar's end gives 0, which is raised to 30 so that the blade still spins. A
  // force of 75 passes unchanged.
  FindComponent<Stick>()->SetSpinForce(std::max(force, LeastForce));
  ToolsFinder::Find().GetCameraHolder().SetFinishPosition();
}

}  // namespace dorvane
