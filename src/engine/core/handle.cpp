/*
 * Gives each Trackable a slot in one shared table, and a generation that tells it from earlier
 * users of that slot. Release advances the generation, so that old identities stop matching, and
 * puts the slot on a free list that Reserve draws from first. A CopyScope reserves identities
 * ahead of the copies, and the copy constructor of Trackable takes them up.
 */
#include "engine/core/handle.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace engine {

Identity Trackable::Reserve() {
  // Never freed, so that handles and trackables with static lifetime are safe at exit. Slot 0 means
  // "nothing".
  static auto& table = *new std::vector<Slot>(1);
  std::uint32_t slot = _firstFree;
  if (slot != 0) {
    _firstFree = table[slot].nextFree;
  } else {
    slot = static_cast<std::uint32_t>(table.size());
    table.emplace_back();
    // Growth may have moved the table, and WithId reads it through these two.
    _slots = table.data();
    _slotCount = slot + 1;
  }
  return {slot, table[slot].generation};
}

void Trackable::Release(Identity id) {
  _slots[id.slot] = {nullptr, id.generation + 1, _firstFree};
  _firstFree = id.slot;
}

Trackable::Trackable() : _id(Reserve()) { _slots[_id.slot].target = this; }

Trackable::Trackable(const Trackable& source) : _id(CopyScope::Redirect(source._id)) {
  // An unchanged identity means that no scope redirects the source, so the copy needs a slot of
  // its own.
  if (_id == source._id) _id = Reserve();
  _slots[_id.slot].target = this;
}

Trackable::~Trackable() { Release(_id); }

CopyScope::~CopyScope() {
  _current = _outer;
  for (const auto& [source, copy] : _copies) {
    const Trackable::Slot& reserved = Trackable::_slots[copy.slot];
    // A copy made and destroyed already has released its slot; a second release would put it on
    // the free list twice.
    const bool neverMade = !reserved.target && reserved.generation == copy.generation;
    if (neverMade) Trackable::Release(copy);
  }
}

void CopyScope::Include(const Trackable& source) {
  _copies.push_back({source.Id(), Trackable::Reserve()});
  _sorted = false;
}

Identity CopyScope::CopyOf(Identity id) const {
  const auto bySlot = [](const Copy& copy) { return copy.source.slot; };
  if (!std::exchange(_sorted, true)) std::ranges::stable_sort(_copies, {}, bySlot);
  // Included twice, the last inclusion counts.
  const auto found = std::ranges::upper_bound(_copies, id.slot, {}, bySlot);
  return found != _copies.begin() && std::prev(found)->source == id ? std::prev(found)->copy : id;
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // Searching back from the first '<' keeps template arguments whole: "engine::Box<engine::Item>"
  // becomes "Box<engine::Item>".
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

EmptyHandleError::EmptyHandleError(const std::type_info& pointerType)
    : std::runtime_error("Used a missing or destroyed " + TypeName(pointerType)) {}

}  // namespace engine
