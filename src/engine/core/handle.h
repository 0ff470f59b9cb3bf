// Lifetime. Whatever outlives a call holds a Handle, never a pointer: it tests false once its target is
// destroyed, and throws a catchable error when it is used then. Handles may be copied on any thread, but are
// tested and used on the main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Trackable;

/// Names one Trackable for ever: its slot is used again, but under a new generation.
struct Identity {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  bool operator==(const Identity&) const = default;
};

/// The base of anything that a Handle can point at, or that owns subscriptions. Interfaces do not derive from
/// it; their implementations do.
class Trackable {
 public:
  Trackable();
  /// A copy is a new thing: handles to the source stay with the source.
  Trackable(const Trackable& source);
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable();

  Identity Id() const { return _id; }

  /// Null when it has been destroyed.
  static Trackable* WithId(Identity id) {
    if (id.slot >= _slotCount) return nullptr;
    return _slots[id.slot].generation == id.generation ? _slots[id.slot].target : nullptr;
  }

 private:
  friend class CopyScope;
  struct Slot {
    Trackable* target = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
  };
  static Identity Reserve();
  static void Release(Identity id);

  static inline Slot* _slots = nullptr;
  static inline std::uint32_t _slotCount = 0;
  static inline std::uint32_t _firstFree = 0;
  Identity _id;
};

/// While it lives, copying a handle to one of the included things gives a handle to that thing's copy, even
/// before the copy is made. This is how a copied tree comes to point at itself.
class CopyScope {
 public:
  CopyScope() : _outer(std::exchange(_current, this)) {}
  ~CopyScope();
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;

  void Include(const Trackable& source);
  static Identity Redirect(Identity id) { return _current ? _current->CopyOf(id) : id; }

 private:
  Identity CopyOf(Identity id) const;

  struct Copy {
    Identity source, copy;
  };
  static inline constinit thread_local CopyScope* _current = nullptr;
  CopyScope* _outer;
  /// A copied tree includes all of itself before it copies anything: a list sorted by slot once, at the first
  /// look-up, costs one allocation where a map costs one for each thing.
  mutable std::vector<Copy> _copies;
  mutable bool _sorted = true;
};

class EmptyHandleError : public std::runtime_error {
 public:
  /// `pointerType` is that of a pointer to the target, which has a name even where the target is incomplete.
  explicit EmptyHandleError(const std::type_info& pointerType);
};

/// The class name of a type, without its namespace.
std::string TypeName(const std::type_info& type);

/// `T` is a Trackable, or an interface that one implements. It may be incomplete where the handle is
/// declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { PointAt(target); }
  Handle(T& target) { PointAt(&target); }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other) {
    PointAt(other.Peek());
  }
  Handle(const Handle& other) noexcept : _id(CopyScope::Redirect(other._id)), _offset(other._offset) {}
  Handle(Handle&&) noexcept = default;
  Handle& operator=(const Handle& other) noexcept { return *this = Handle(other); }
  Handle& operator=(Handle&&) noexcept = default;

  /// The target, or null. For use within one call.
  T* Peek() const {
    Trackable* target = Trackable::WithId(_id);
    return target ? reinterpret_cast<T*>(reinterpret_cast<char*>(target) + _offset) : nullptr;
  }
  T& operator*() const {
    T* target = Peek();
    if (!target) throw EmptyHandleError(typeid(T*));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Trackable::WithId(_id) != nullptr; }
  bool operator==(const Handle& other) const { return Peek() == other.Peek(); }

 private:
  void PointAt(T* target) {
    if (!target) return;
    const auto& tracked = dynamic_cast<const Trackable&>(*target);
    _id = tracked.Id();
    _offset = static_cast<std::int32_t>(reinterpret_cast<const char*>(target) -
                                        reinterpret_cast<const char*>(&tracked));
  }

  Identity _id;
  std::int32_t _offset = 0;
};

/// Wraps a callback so that it does nothing once its owner has gone.
template <class Call>
auto WhileAlive(const Trackable& owner, Call call) {
  return [id = owner.Id(), call = std::move(call)](auto&&... args) mutable {
    if (Trackable::WithId(id)) call(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
