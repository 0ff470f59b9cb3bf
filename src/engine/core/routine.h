// Timed routines are coroutines with an owner. One runs at once up to its first wait, and stops when its
// owner says so or goes; one that stops itself runs on to its next wait. An exception is logged and ends only
// that routine, with those that were waiting on it.
//
// Take parameters by value. g++ 12 miscompiles three things: inside a co_await expression, a lambda that
// captures something non-trivial by value, and an aggregate temporary with a non-trivial member (name them
// first); and `if (co_await x)`. Never make a capturing lambda a coroutine.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

class RoutineTask;

/// What a routine is waiting for. Made by the functions below.
struct Wait {
  enum class Kind { Frames, Seconds, RealSeconds, EndOfFrame, PhysicsStep };
  Kind kind;
  double amount = 0;
};

/// Game seconds, which stand still in a pause. Lasts at least one frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait Frames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
inline Wait NextFrame() { return Frames(1); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Until the bodies have next been moved.
inline Wait PhysicsStep() { return {Wait::Kind::PhysicsStep}; }

/// The return type of a routine. Hand it to StartRoutine, or co_await it to run it within another.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine&& inner);
    /// Frames come from the routines' own keeper (routine_memory.h), so that a routine started in play need
    /// not go to the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    RoutineTask* task = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

 private:
  friend class RoutineTask;
  explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
  std::coroutine_handle<promise_type> _frame;
};

/// Tests at once, and then once a frame.
Routine Until(std::function<bool()> condition);

/// A started routine. It tests true for as long as the routine runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Identity task) : _task(task) {}
  explicit operator bool() const;
  /// Harmless when it has ended already.
  void Stop() const;

 private:
  Identity _task;
};

/// Until a routine that was started elsewhere has ended or been stopped.
Routine UntilEnded(RoutineHandle routine);

/// The base of whatever runs routines: components, and plain objects such as services.
class RoutineOwner : public Trackable {
 public:
  RoutineOwner() = default;
  RoutineOwner(const RoutineOwner&) = default;
  RoutineOwner& operator=(const RoutineOwner& other);
  ~RoutineOwner() override;

  RoutineHandle StartRoutine(Routine routine);
  /// Calls `call` once the wait is over.
  RoutineHandle After(Wait wait, std::function<void()> call);
  void StopAllRoutines();

 private:
  friend class RoutineTask;
  virtual bool CanRunRoutines() const { return true; }

  /// A routine runs for as long as this stays what it was at its start.
  std::uint32_t _epoch = 0;
  /// Whether its stopping or going may end a routine.
  bool _ranRoutines = false;
};

}  // namespace engine
