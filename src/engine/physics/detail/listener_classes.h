// What each class of component hears of touches, learnt as play goes: every touch asks it of every component
// on both sides, so a call that a class leaves to the defaults costs nothing once it has been made.
#pragma once

#include <cstdint>
#include <typeinfo>

#include "engine/physics/collider.h"

namespace engine {

/// What touches need of a component.
struct Hearing {
  /// The calls that its class may hear: none if it is no listener, else all but those whose defaults it has
  /// been seen to reach.
  std::uint8_t calls = 0;
  /// The component as a listener, or null if it is none.
  CollisionListener* listener = nullptr;
};
Hearing HearingOf(Component& component);
/// From a default body: the class does not override `call`.
void NoteUnheard(const std::type_info& type, CollisionListener::Call call);

}  // namespace engine
