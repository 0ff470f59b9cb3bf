/*
 * Switches off the hero's controller and puts the blade away at once, then leaves it to a routine,
 * run by the view, to fix his body to the wheel.
 */
#include "game/finishes/player_fix_position.h"

#include "game/hero/control.h"
#include "game/hero/stick.h"

namespace dorvane {

void PlayerFixPositionImpl::PlayerTrigger(Collider& other) {
  if (!_isFirst) StopMovePlayer(other);
}

void PlayerFixPositionImpl::StopMovePlayer(Collider& other) {
  const Handle<Control> hero = other.Owner().Get<Control>();
  // A collider without a Control leaves the flag unset, so the hero can still be caught later.
  if (!hero) return;
  _isFirst = true;
  hero->_finished = true;
  hero->SetEnabled(false);
  Stick::Instance->DisactiveAnchor();
  Stick::Instance->Owner().SetActive(false);
  _view.PlayRoutine(Fix(hero->Owner().Require<Body>()));
}

Routine PlayerFixPositionImpl::Fix(Handle<Body> hero) {
  co_await _view.WaitSeconds(0);
  if (const auto ring = FindObject("CanMoveParticle")) ring->SetActive(false);
  // Kinematic first, so that physics no longer pulls him away from his new parent.
  hero->SetKinematic(true).Owner().SetParent(_view.WheelTransform());
}

}  // namespace dorvane
