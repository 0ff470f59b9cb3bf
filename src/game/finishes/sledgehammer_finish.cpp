/*
 * SetFinish starts two routines over one slider. Rise eases it towards a height set by the
 * strike's power; KnockOff watches that height, throws off the blocks it has passed and marks the
 * boxes left behind. Near the target Rise opens one box, and the `_opened` flag then ends KnockOff
 * and bars a second choice. The opened box plays its animation, spawns diamonds and wins the
 * level.
 */
#include "game/finishes/sledgehammer_finish.h"

#include "engine/animation/animator.h"
#include "game/cutting/diamond.h"
#include "game/finishes/finish_diamonds.h"
#include "game/finishes/hero_handover.h"
#include "game/finishes/simple_finish.h"
#include "game/hero/cam_move.h"
#include "game/sound/asmr_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

void KnockAside(Object& block) {
  // Blocks right of the middle fly right and the rest left, including one exactly at 0. The torque
  // takes the opposite sign, so the two sides tumble as mirror images.
  const float side = block.LocalPosition().x > 0 ? 1 : -1;
  Body& body = block.Add<Body>();
  ASMRController::Find().PlayCutSound();
  body.AddForce(axis::Right * 2000.0f * side);
  body.AddTorque(axis::Forward * -100.0f * side);
}

}  // namespace

void SledgehammerFinishBox::OnStart() {
  ResetLevelDiamonds();
  for (const auto& text : _rewardText) text->SetText(RewardLabel(_reward, _multiplication));
}

void SledgehammerFinishBox::Open() {
  if (!std::exchange(opened, true)) StartRoutine(Opening());
}

Routine SledgehammerFinishBox::Opening() {
  Owner().Require<Animator>().SetEnabled(true);
  chosen.Raise();
  // The two waits put the win 1.8 s after the box opens, with the diamonds spawned 0.3 s in.
  co_await Seconds(0.3);
  IntDiamonds();
  co_await Seconds(1.5);
  SetFinalState();
}

void SledgehammerFinishBox::LeftBehind() {
  PlayOpenParticle();
  Lefted = true;
  passed.Raise();
}

void SledgehammerFinishBox::PlayOpenParticle() {
  for (const auto& particles : _openParticle) particles->Play();
}

void SledgehammerFinishBox::IntDiamonds() {
  for (int i = 0; i < _diamondObjectCount; ++i) {
    Body& body =
        Object::Spawn("Diamond", Owner(), _diamondPref).SetLocalPosition(RandomOffset(5)).Add<Body>();
    body.AddForce(axis::Forward * static_cast<float>(Use<Random>().Range(-5000, -1500)));
  }
}

void SledgehammerFinishBox::SetFinalState() { WinLevel(RewardValue(_reward, _multiplication)); }

void SledgehammerFinish::SetFinish(float powerKf) {
  ShakeCamera();
  ToolsFinder::Find().GetCameraHolder().SetTarget(_handle);
  StartRoutine(Rise(powerKf));
  StartRoutine(KnockOff());
}

Routine SledgehammerFinish::Rise(float powerKf) {
  constexpr float Fraction = 0.02f, Arrived = 1.5f;
  // With the lowest point at 2 and the highest at 12, a power of 0.5 aims at 7. The power is not
  // clamped, so one above 1 would aim beyond the highest point.
  const float target = std::lerp(_lowestPoint->Position().y, _highPoint->Position().y, powerKf);
  for (;;) {
    Vec3 place = _handle->Position();
    place.y = Lerp(place.y, target, Fraction);
    _handle->SetPosition(place);
    co_await PhysicsStep();
    // Easing only creeps up on the target, so coming within 1.5 counts as arrival. The loop goes
    // on afterwards, and OpenClosestBox ignores the repeated calls.
    if (std::abs(place.y - target) < Arrived) OpenClosestBox();
  }
}

Routine SledgehammerFinish::KnockOff() {
  while (!_opened) {
    const float height = _handle->Position().y;
    // A block leaves the list in the same pass that knocks it aside, so it gets its body and its
    // push only once.
    std::erase_if(_cutedBlocks, [height](const Handle<Object>& block) {
      const bool passed = block->Position().y < height;
      if (passed) KnockAside(*block);
      return passed;
    });
    for (const auto& box : _boxes) {
      if (!box->Lefted && box->Owner().Position().y < height) box->LeftBehind();
    }
    co_await PhysicsStep();
  }
}

// Needs at least one box: the fallback takes the lowest box of the list, and `std::ranges::min`
// has no answer for an empty range.
void SledgehammerFinish::OpenClosestBox() {
  constexpr float WellBelow = 5;
  if (std::exchange(_opened, true)) return;
  const Vec3 slider = _handle->Position();
  Handle<SledgehammerFinishBox> chosen;
  float nearest = 100;
  for (const auto& box : _boxes) {
    const Vec3 place = box->Owner().Position();
    // With the slider at 20, a box at 15 is passed over and one at 14 is considered.
    if (slider.y - place.y <= WellBelow) continue;
    const float distance = Distance(slider, place);
    if (!chosen || distance < nearest) chosen = box;
    nearest = std::min(nearest, distance);
  }
  // Even a strike that has passed no box must end the level.
  if (!chosen)
    chosen = std::ranges::min(_boxes, {}, [](const auto& box) { return box->Owner().Position().y; });
  chosen->Open();
}

}  // namespace dorvane
