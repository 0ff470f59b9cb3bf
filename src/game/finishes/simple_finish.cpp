/*
 * A block's trigger contacts arrive on entry or on stay, as `_activeOnStay` says, and go through
 * one landing check. A landing switches the other blocks off, freezes the hero and starts the
 * paying routine, which plays the sound, raises the event, flickers and then reports the reward.
 * ThrowingForceFinish skips the landing check: when its timer runs out, it sends the nearest block
 * straight to paying.
 */
#include "game/finishes/simple_finish.h"

#include "engine/render/mesh_renderer.h"
#include "game/cutting/diamond.h"
#include "game/hero/control.h"
#include "game/hero/stick.h"
#include "game/levels/game_manager.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

int RewardValue(int reward, bool multiplication) {
  return multiplication ? reward * LevelDiamonds() : reward;
}

std::string RewardLabel(int reward, bool multiplication) {
  return (multiplication ? "X" : "") + std::to_string(reward);
}

// A tagged collider with Control counts at once. Anything else with the tag counts only if sticks
// are allowed and the blade's spin and sideways speed are both below 0.5; its vertical speed is
// not tested.
bool IsLanding(const Collider& other, bool allowStickCollision) {
  constexpr float Slow = 0.5f;
  if (!other.HasTag(tag::Player)) return false;
  if (other.Owner().Get<Control>()) return true;
  const auto& blade = Stick::Instance->Owner().Require<Body>();
  return allowStickCollision && std::abs(blade.AngularVelocity().z) < Slow &&
         std::abs(blade.Velocity().x) < Slow;
}

void SimpleFinish::OnStart() {
  ResetLevelDiamonds();
  if (_rewardText) _rewardText->SetText(RewardLabel(_reward, _multiplication));
  if (!_flicker) return;
  // The parts all get this one material, so Flicker changes them together through a single
  // glossiness. A flickering block needs at least one part, or `at(0)` throws.
  _blockMaterial = MakeMaterial(*_finishBlock.at(0)->Require<MeshRenderer>().SharedMaterial());
  for (const auto& part : _finishBlock) part->Require<MeshRenderer>().SetMaterial(_blockMaterial);
}

void SimpleFinish::OnTriggerEnter(Collider& other) {
  if (!_activeOnStay) CheckLanding(other);
}

void SimpleFinish::OnTriggerStay(Collider& other) {
  if (_activeOnStay) CheckLanding(other);
}

void SimpleFinish::CheckLanding(const Collider& other) {
  // Once this block is won the blade no longer counts, though the hero himself still does.
  if (!IsLanding(other, _allowStickCollision && !_finished)) return;
  _finished = true;
  if (disableBaseCollider) Owner().Require<Collider>().SetEnabled(false);
  for (const auto& block : FindComponents<SimpleFinish>()) {
    if (block.Peek() == this) continue;
    block->StopAllRoutines();
    block->Owner().Require<Collider>().SetEnabled(false);
    block->SetEnabled(false);
  }
  Control& hero = ToolsFinder::Find().GetHero();
  hero._finished = true;
  hero.CanTapToGrow = false;
  hero.SetEnabled(false);
  hero.Owner().Require<Body>().SetKinematic(true);
  ForceFinish();
}

void SimpleFinish::ForceFinish() {
  // Landings can repeat and the throw timer can also call this, so the flag lets the reward be
  // paid once only.
  if (!std::exchange(_paying, true)) StartRoutine(SelectedMaterialAnimation());
}

Routine SimpleFinish::SelectedMaterialAnimation() {
  ToolsFinder::Find().GetSoundController().PlayLandingFinishSound();
  // Without listeners both waits are skipped and the flicker starts at once.
  if (_finishEvent.HasListeners()) {
    co_await Seconds(_finishEventTimer);
    _finishEvent.Raise();
    co_await Seconds(_rewardTimer);
  }
  if (_flicker) co_await Flicker();
  if (_sendingAward) ToolsFinder::Find().GetGameManager().FinalState(RewardValue(_reward, _multiplication));
}

Routine SimpleFinish::Flicker() {
  constexpr int StepsEachWay = 20;
  constexpr float Flash = 3;
  // The time is tested only between full cycles of 40 steps, so the glossiness always ends on its
  // way down. With a step of 0.02 s a cycle lasts 0.8 s, and the flicker runs three cycles, or 2.4
  // s.
  for (float timer = 2; timer > 0;) {
    for (int step = 0; step < StepsEachWay * 2; ++step) {
      _blockMaterial->glossiness = Lerp(_blockMaterial->glossiness, step < StepsEachWay ? Flash : 0, 0.1f);
      co_await PhysicsStep();
      timer -= Clock::StepLength;
    }
  }
}

void ThrowingForceFinish::StartTimer() {
  After(Seconds(8), [this] {
    if (!_finished) ForceNearest();
  });
}

void ThrowingForceFinish::ForceNearest() const {
  const Vec3 hero = ToolsFinder::Find().GetHeroTransform().Position();
  Handle<SimpleFinish> nearest;
  // Also the reach: a block 1000 or more away is not chosen, and if none is nearer nothing is
  // paid.
  float best = 1000;
  for (const auto& block : _simpleFinishes) {
    const float distance = Distance(hero, block->Owner().Position());
    if (distance >= best) continue;
    best = distance;
    nearest = block;
  }
  if (nearest) nearest->ForceFinish();
}

void KillDeadZone::KillDeadthZone() {
  if (const auto zone = FindWithTag(tag::Fail)) zone->SetTag(tag::Untagged);
}

}  // namespace dorvane
