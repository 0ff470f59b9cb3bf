/*
 * Runs the sliding switch as one routine at a time: the handle in _clickCorutine is both the
 * running turn and the lock that makes further clicks wait for its end.
 */
#include "game/screens/toggle.h"

#include "engine/ui/button.h"

namespace dorvane {
namespace {

constexpr float ClickSpeed = 0.3f;
constexpr float TurnInterval = 0.01f;
constexpr float ArrivalDistance = 1;

Vec2 HandlePosition(bool isOn) { return {isOn ? 33 : -33, -2.2f}; }

}  // namespace

void Toggle::OnEnable() { Owner().Require<Button>().clicked.Subscribe(*this, &Toggle::ToggleClicked); }

void Toggle::OnStart() {
  // A share of 1 lands the handle in one move, so Turn ends without waiting.
  if (!_clickCorutine) _clickCorutine = StartRoutine(Turn(_activeState, 1));
}

void Toggle::OnDisable() {
  Owner().Require<Button>().clicked.Unsubscribe(*this);
  // A turn that is cut short has raised its event already, so it ends where it was going.
  _clickCorutine.Stop();
  MoveHandle(1);
}

void Toggle::ToggleClicked() {
  if (!_clickCorutine) _clickCorutine = StartRoutine(Turn(!_activeState, ClickSpeed));
}

Routine Toggle::Turn(bool nextState, float speed) {
  _activeState = nextState;
  (nextState ? ThenTurnOn : ThenTurnOff).Raise();
  MoveHandle(speed);
  // Each move leaves 0.7 of the way after a click: 66 units become 46.2, then about 32.3, and fall
  // below 1 at the twelfth move.
  while (Distance(_handle->AnchoredPosition(), HandlePosition(nextState)) > ArrivalDistance) {
    co_await RealSeconds(TurnInterval);
    MoveHandle(speed);
  }
}

void Toggle::MoveHandle(float share) {
  _handle->SetAnchoredPosition(Lerp(_handle->AnchoredPosition(), HandlePosition(_activeState), share));
  _togglePanel->color = _activeState ? TurnOnColor : TurnOffColor;
}

}  // namespace dorvane
