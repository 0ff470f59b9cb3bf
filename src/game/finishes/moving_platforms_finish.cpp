/*
 * Keeps the best reward of the platforms landed on and pays it when the crossing ends. A platform
 * reports its reward to MovingPlatform, then slides into place and grows. MovingPlatform ends the
 * crossing at the chest or through FallIn, whichever comes first, and pays a second later. The
 * dead zone stops the blade and the platforms' animators and raises its event, but pays nothing
 * itself.
 */
#include "game/finishes/moving_platforms_finish.h"

#include "game/cutting/diamond.h"
#include "game/finishes/hero_handover.h"
#include "game/finishes/simple_finish.h"
#include "game/hero/cam_move.h"
#include "game/hero/stick.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void MovingPlatform::SetReward(int reward) {
  // The sum starts at 200, so a platform worth 150 changes neither it nor the text.
  if (reward <= _currentReward) return;
  _currentReward = reward;
  _currentRewardText->SetText(std::to_string(reward));
}

void MovingPlatform::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tag::Player) || _finished) return;
  SplashAndPay(other.Owner().Position());
  ToolsFinder::Find().GetCameraHolder().LookAtHero(true);
  _chestAnimator->SetEnabled(true);
  _diamonds->IntDiamonds();
}

void MovingPlatform::FallIn() {
  if (!_finished) SplashAndPay(ToolsFinder::Find().GetHeroTransform().Position());
}

void MovingPlatform::SplashAndPay(Vec3 place) {
  // Set at once and not after the delay, or the chest and a fall within the same second could both
  // pay.
  _finished = true;
  _waterParticle->Owner().SetPosition(place);
  _waterParticle->Play();
  splashed.Raise();
  After(Seconds(1), [this] {
    // The flag is read when the second is over, so it can still be set during the wait.
    if (!_sendingAward) WinLevel(_currentReward);
  });
}

void MovingPlatformParts::OnStart() { ResetLevelDiamonds(); }

void MovingPlatformParts::OnTriggerEnter(Collider& other) {
  // The second argument can be true only before the first landing, and then only where
  // _allowStickCollision is set.
  if (!IsLanding(other, _allowStickCollision && !_finished)) return;
  // A touch from below doesn't count: the hero has to be higher than the block's own position.
  if (ToolsFinder::Find().GetHeroTransform().Position().y <= _blockObj->Position().y) return;
  _movingPlatformFiniah->SetReward(_reward);
  StartRoutine(Settle());
  if (!std::exchange(_finished, true)) firstLanding.Raise();
}

Routine MovingPlatformParts::Settle() {
  constexpr int SlideSteps = 5;
  // An animator left on could overwrite the position set below.
  if (const auto animator = Owner().Get<Animator>()) animator->SetEnabled(false);
  for (int step = 0; step < SlideSteps; ++step) {
    // Height and z are set at once, while x loses a fifth per step: 10 becomes 8, then 6.4, and
    // about 3.3 after the fifth.
    Owner().SetLocalPosition({Lerp(Owner().LocalPosition().x, 0.0f, 0.2f), SettledHeight, 0});
    co_await PhysicsStep();
  }
  while (_blockObj->LocalScale().z < _finishScale.z) {
    _blockObj->SetLocalScale(Lerp(_blockObj->LocalScale(), _finishScale, 0.05f));
    co_await PhysicsStep();
  }
}

void MovingPlatformDeadZone::OnTriggerEnter(Collider& other) {
  if (!IsHero(other)) return;
  Stick::Instance->CanDriveIn = false;
  Stick::Instance->SetEnabled(false);
  Owner().Require<BoxCollider>().SetEnabled(false);
  for (const auto& animator : _partsAnimators) animator->SetEnabled(false);
  fell.Raise();
}

void MovingPlatformsFinishTrigger::OnTriggerEnter(Collider& other) {
  if (!IsHeroOrBlade(other)) return;
  ToolsFinder::Find().GetCameraHolder().SetDrumCameraPosition();
  Owner().Require<Collider>().SetEnabled(false);
}

}  // namespace dorvane
