// Listeners are called in the order in which they were added, and end with their owner. One that throws is
// logged, and the rest still run. Listeners may be added and removed, and the event itself destroyed, while
// it is being raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace engine {

/// Names one listener, for Unsubscribe.
enum class Subscription : std::uint32_t { None };

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  /// A copy keeps what was bound, and nothing that was subscribed.
  Event(const Event& source) : _lastId(source._lastId) {
    for (const auto& listener : source._listeners) {
      if (listener->bound) _listeners.push_back(std::make_shared<Listener>(*listener));
    }
  }
  Event& operator=(const Event& source) { return *this = Event(source); }

  /// Scene wiring: calls `method` on `target` with the given values, or with the event's own arguments if it
  /// takes those too. `method` may also be a lambda whose first parameter is the target. In a copied tree it
  /// reaches the copy of the target.
  template <class T, class Method, class... Values>
  void Bind(T& target, Method method, Values... values) {
    Add(target, true, [handle = Handle<T>(target), method, values...]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, T&, Values..., Args...>) {
        std::invoke(method, *handle, values..., args...);
      } else {
        std::invoke(method, *handle, values...);
      }
    });
  }

  /// A listener added in play: a lambda, or a method of `owner`.
  template <class Owner, class Call>
  Subscription Subscribe(Owner& owner, Call call) {
    if constexpr (std::is_member_function_pointer_v<Call>) {
      return Add(owner, false, [&owner, call](Args... args) { (owner.*call)(args...); });
    } else {
      return Add(owner, false, std::move(call));
    }
  }

  /// Removes all that `owner` subscribed; what was bound stays.
  void Unsubscribe(const Trackable& owner) {
    Remove([&](const Listener& l) { return !l.bound && l.owner.Peek() == &owner; });
  }
  void Unsubscribe(Subscription id) {
    Remove([&](const Listener& l) { return l.id == id; });
  }
  void UnsubscribeAll() {
    Remove([](const Listener& l) { return !l.bound; });
  }

  bool HasListeners() const {
    for (const auto& listener : _listeners) {
      if (listener->owner) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    const auto listeners = _listeners;
    for (const auto& listener : listeners) {
      if (listener->owner) Guarded([&] { listener->call(args...); });
    }
  }

 private:
  struct Listener {
    Handle<const Trackable> owner;
    std::function<void(Args...)> call;
    Subscription id;
    bool bound;
  };

  template <class Owner>
  Subscription Add(Owner& owner, bool bound, std::function<void(Args...)> call) {
    Remove([](const Listener& l) { return !l.owner; });
    const Subscription id{++_lastId};
    _listeners.push_back(std::make_shared<Listener>(
        Listener{dynamic_cast<const Trackable&>(owner), std::move(call), id, bound}));
    return id;
  }

  template <class Test>
  void Remove(Test test) {
    std::erase_if(_listeners, [&](const auto& listener) {
      if (!test(*listener)) return false;
      listener->owner = nullptr;  // A Raise in progress must skip it too.
      return true;
    });
  }

  std::vector<std::shared_ptr<Listener>> _listeners;
  std::uint32_t _lastId = 0;
};

}  // namespace engine
