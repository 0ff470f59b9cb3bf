/*
 * Records what a component wants and hears, and leaves changes of its life to LifeCycle. An
 * owner's counts of listening components must change together with the hook bits.
 */
#include "engine/scene/component.h"

#include "engine/scene/detail/life_cycle.h"
#include "engine/scene/object.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_owner) Use<LifeCycle>().Settle(*this);
}

void Component::Ignore(Hook hook) {
  if (hook == MovedHook) return HearMoves(false);
  // Tested before the bit is set, so that a repeated call does not lower the count twice.
  if (hook == RegroupedHook && HearsRegroups() && _owner) --_owner->_regroupsHeard;
  _ignoredHooks |= hook;
}

void Component::HearMoves(bool hear) {
  if (HearsMoves() == hear) return;
  _ignoredHooks ^= MovedHook;
  if (_owner) hear ? ++_owner->_movesHeard : --_owner->_movesHeard;
}

void Component::Destroy() { Use<LifeCycle>().Doom(*this); }

bool Component::CanRunRoutines() const { return _owner && _owner->IsActive(); }

}  // namespace engine
