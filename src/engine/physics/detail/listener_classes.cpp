#include "engine/physics/detail/listener_classes.h"

#include <array>
#include <optional>

namespace engine {
namespace {

/// A class is known by the address of its type, which at worst is known twice: each then learns for itself.
struct Answer {
  const std::type_info* type = nullptr;
  std::uint8_t heard = 0;
  /// From a component of the class to the listener within it, once seen: the same in every object of the
  /// class, and far cheaper to add than to cast.
  std::optional<std::ptrdiff_t> toListener;
};

/// Found by the address, since the touches of a step ask thousands of times over. Kept well short of full,
/// so that a search ends soon at an empty slot; the classes beyond that are asked afresh each time.
class Answers {
 public:
  /// The class's answer, or nothing if it is not known and there is no room to learn it.
  Answer* Find(const std::type_info& type, bool learn) {
    for (std::size_t i = Start(type);; i = (i + 1) % _slots.size()) {
      Answer& slot = _slots[i];
      if (slot.type == &type) return &slot;
      if (slot.type) continue;
      if (!learn || _count == Room) return nullptr;
      ++_count;
      slot.type = &type;
      return &slot;
    }
  }

 private:
  static constexpr std::size_t Room = 96;
  static std::size_t Start(const std::type_info& type) {
    // Types lie at least a pointer apart; the low bits say nothing.
    return (reinterpret_cast<std::uintptr_t>(&type) >> 3) % 128;
  }

  std::array<Answer, 128> _slots;
  std::size_t _count = 0;
};

/// Only the main thread steps the world.
Answers& Known() {
  static Answers answers;
  return answers;
}

std::ptrdiff_t Offset(const Component& from, const CollisionListener* to) {
  return reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(&from);
}

}  // namespace

Hearing HearingOf(Component& component) {
  const std::type_info& type = typeid(component);
  Answer* answer = Known().Find(type, false);
  // Whatever it is, a class that hears nothing is never called.
  if (answer && !answer->heard) return {};
  if (answer && answer->toListener) {
    char* listener = reinterpret_cast<char*>(&component) + *answer->toListener;
    return {answer->heard, reinterpret_cast<CollisionListener*>(listener)};
  }
  auto* listener = dynamic_cast<CollisionListener*>(&component);
  const std::uint8_t heard = listener ? CollisionListener::EveryCall : 0;
  if (!answer && (answer = Known().Find(type, true))) answer->heard = heard;
  if (!answer) return {heard, listener};
  if (listener) answer->toListener = Offset(component, listener);
  return {answer->heard, listener};
}

void NoteUnheard(const std::type_info& type, CollisionListener::Call call) {
  // Only a listener reaches a default, so a class first met here hears all the rest.
  Answer* answer = Known().Find(type, false);
  if (!answer && (answer = Known().Find(type, true))) answer->heard = CollisionListener::EveryCall;
  if (answer) answer->heard &= ~call;
}

}  // namespace engine
