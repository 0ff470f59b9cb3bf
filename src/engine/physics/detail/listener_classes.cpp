#include "engine/physics/detail/listener_classes.h"

#include <array>

namespace engine {
namespace {

/// A class is known by the address of its type, which at worst is known twice: each then learns for itself.
struct Answer {
  const std::type_info* type = nullptr;
  std::uint8_t heard = 0;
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

std::uint8_t ListenerCalls(const Component& component) {
  return dynamic_cast<const CollisionListener*>(&component) ? CollisionListener::EveryCall : 0;
}

}  // namespace

std::uint8_t CallsHeardBy(const Component& component) {
  const std::type_info& type = typeid(component);
  Answer* answer = Known().Find(type, false);
  if (answer) return answer->heard;
  const std::uint8_t heard = ListenerCalls(component);
  answer = Known().Find(type, true);
  if (answer) answer->heard = heard;
  return heard;
}

void NoteUnheard(const std::type_info& type, CollisionListener::Call call) {
  // Only a listener reaches a default, so a class first met here hears all the rest.
  Answer* answer = Known().Find(type, false);
  if (!answer && (answer = Known().Find(type, true))) answer->heard = CollisionListener::EveryCall;
  if (answer) answer->heard &= ~call;
}

}  // namespace engine
