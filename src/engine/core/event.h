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
    if (!source._listeners) return;
    for (const auto& listener : source._listeners->all) {
      if (listener->bound) Listeners().all.push_back(std::make_shared<Listener>(*listener));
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
    if (!_listeners) return false;
    for (const auto& listener : _listeners->all) {
      if (listener->owner) return true;
    }
    return false;
  }

  /// Those added meanwhile wait for the next raise; those removed meanwhile are skipped.
  void Raise(Args... args) const {
    if (!_listeners) return;
    // Holding the list keeps it, should a listener destroy the event itself.
    const std::shared_ptr<List> list = _listeners;
    const std::size_t count = list->all.size();
    ++list->raising;
    for (std::size_t i = 0; i < count; ++i) {
      // A listener stays where it is until the raise ends, so the call that runs is never moved.
      const Listener& listener = *list->all[i];
      if (listener.owner) Guarded([&] { listener.call(args...); });
    }
    if (--list->raising == 0) list->Compact();
  }

 private:
  struct Listener {
    Handle<const Trackable> owner;
    std::function<void(Args...)> call;
    Subscription id;
    bool bound;
  };
  /// Shared with any raise in progress. What is removed during one leaves the list only when it ends.
  struct List {
    std::vector<std::shared_ptr<Listener>> all;
    int raising = 0;
    bool holdsRemoved = false;

    void Compact() {
      if (!std::exchange(holdsRemoved, false)) return;
      std::erase_if(all, [](const auto& listener) { return !listener->owner; });
    }
  };

  List& Listeners() {
    if (!_listeners) _listeners = std::make_shared<List>();
    return *_listeners;
  }

  template <class Owner>
  Subscription Add(Owner& owner, bool bound, std::function<void(Args...)> call) {
    Remove([](const Listener&) { return false; });
    const Subscription id{++_lastId};
    Listeners().all.push_back(std::make_shared<Listener>(
        Listener{dynamic_cast<const Trackable&>(owner), std::move(call), id, bound}));
    return id;
  }

  template <class Test>
  void Remove(Test test) {
    if (!_listeners) return;
    for (const auto& listener : _listeners->all) {
      // One whose owner has ended goes too.
      if (!listener->owner || test(*listener)) {
        listener->owner = nullptr;  // A raise in progress must skip it too.
        _listeners->holdsRemoved = true;
      }
    }
    if (_listeners->raising == 0) _listeners->Compact();
  }

  std::shared_ptr<List> _listeners;
  std::uint32_t _lastId = 0;
};

}  // namespace engine
