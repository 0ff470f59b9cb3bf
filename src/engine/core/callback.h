// A function to be called later, on behalf of an owner. It does nothing once the owner has gone, or when it
// is empty. An exception in it is logged and goes no further.
//
//   ads.ShowRewarded("gift", {*this, [this] { Grant(); }});
#pragma once

#include <functional>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace engine {

template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(const Trackable& owner, std::function<void(Args...)> call)
      : _owner(owner.Id()), _call(std::move(call)) {}

  /// Whether a call would reach anything.
  explicit operator bool() const { return _call && Trackable::WithId(_owner); }

  void operator()(Args... args) const {
    // Calls a copy, because the function may assign to the place where this callback is kept.
    if (*this) Guarded([&, call = _call] { call(args...); });
  }

 private:
  Identity _owner;
  std::function<void(Args...)> _call;
};

}  // namespace engine
