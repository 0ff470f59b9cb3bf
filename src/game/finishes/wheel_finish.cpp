/*
 * The component on the wheel starts the routines, while the presenter holds their logic and
 * reaches waits, animator and game state through the WheelFinish interface. The wheel turns from
 * the start, and entering its area begins the pull. A touched sector passes its reward through its
 * platform to Finish, which ends the pull and pays two seconds later.
 */
#include "game/finishes/wheel_finish.h"

#include "engine/text/world_text.h"
#include "game/cutting/diamond.h"
#include "game/hero/control.h"
#include "game/levels/game_manager.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

WheelFinishImpl::WheelFinishImpl(WheelFinish& view, ToolsFinder& tools)
    : _view(view), _wheelTransform(view.WheelTransform()), _soundController(tools.GetSoundController()) {}

Routine WheelFinishImpl::Rotate() {
  for (;;) {
    _wheelTransform->Rotate({0, 0, DegreesPerStep});
    co_await _view.WaitPhysicsStep();
  }
}

Routine WheelFinishImpl::MagnetFromCenter(Handle<Body> rigid) {
  const Vec3 centre = _wheelTransform->Position();
  while (!_isFinish) {
    // Adds the offset to the centre to the velocity, so the pull grows with distance: a body 3 to
    // the left gains 3 to the right every half second.
    if (rigid) rigid->SetVelocity(rigid->Velocity() + centre - rigid->Owner().Position());
    co_await _view.WaitSeconds(0.5f);
  }
}

Routine WheelFinishImpl::FinishAnimation(Handle<Collider> other, int reward) {
  // Set before the first wait, so a second sector touched during the animation pays nothing. The
  // same flag ends MagnetFromCenter at its next round.
  if (std::exchange(_isFinish, true)) co_return;
  _view.GetPlayerFixPosition().StopMove(*other);
  _soundController->PlayLandingFinishSound();
  _view.WheelAnimator().SetTrigger(Open);
  co_await _view.WaitSeconds(2);
  _view.GameState().FinalState(reward);
}

int WheelFinishMono::GetDiamondReward() const { return LevelDiamonds(); }

GameManager& WheelFinishMono::GameState() const { return ToolsFinder::Find().GetGameManager(); }

void WheelFinishMono::OnStart() {
  _presenter = std::make_unique<WheelFinishImpl>(*this, ToolsFinder::Find());
  ResetLevelDiamonds();
  StartRoutine(_presenter->Rotate());
}

void WheelFinishMono::OnTriggerEnter(Collider& other) {
  // Once a sector has been decided, entering the area again starts no new pull.
  if (!other.Owner().Get<Control>() || _decided) return;
  pulling.Raise();
  StartRoutine(_presenter->MagnetFromCenter(other.AttachedBody()));
}

void WheelFinishMono::Finish(Collider& other, int reward) {
  StartRoutine(_presenter->FinishAnimation(other, reward));
  if (!std::exchange(_decided, true)) decided.Raise(reward);
}

void WheelFinishPlatform::OnStart() {
  Owner().GetInChildren<WorldText>()->SetText(std::to_string(reward));
  _wheelFinish = Owner().Parent()->Parent()->Require<WheelFinish>();
}

void FinishTrigger::OnTriggerEnter(Collider& other) {
  if (other.Owner().Get<Control>()) Owner().Parent()->Require<WheelFinishPlatform>().TriggerPlayer(other);
}

}  // namespace dorvane
