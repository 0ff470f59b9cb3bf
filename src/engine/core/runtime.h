// One launch of the program: its clock, its modules and the order of a frame. There is one Runtime at a time,
// and everything that lasts for a launch is one of its modules, so that a test can quit and launch again.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"

namespace engine {

/// What a frame does, in order. The Step phases run once for each physics step that is due.
enum class Phase {
  BeginFrame,
  BeforeStep,
  StepLogic,
  StepAnimation,
  StepPhysics,
  StepRoutines,
  AfterSteps,
  Input,
  Logic,
  Routines,
  Animation,
  LateLogic,
  Layout,
  EndOfFrame,
  Cleanup,
  Save,
  /// Once, when the launch ends, while every module is still there. The scenes go here.
  Shutdown,
  Count
};

/// Hands work to the main thread, from any thread. It runs at the start of the next frame, or never if the
/// launch has ended.
class MainThread {
 public:
  void Post(std::function<void()> work) const;

 private:
  friend class Runtime;
  struct Queue;
  std::shared_ptr<Queue> _queue;
};

class Runtime {
 public:
  Runtime();
  /// Raises Shutdown, then destroys the modules, the last installed first.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();

  void RunFrame();
  Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }
  Clock& GetClock() { return _clock; }
  const MainThread& Main() const { return _main; }

  /// Makes an `Implementation` the module that Use<T>() gives. A `T` is installed once, before anything uses
  /// one: whatever had found the first would never see a second, so either is an error.
  template <class T, class Implementation = T, class... Args>
  Implementation& Install(Args&&... args) {
    const std::size_t index = IndexOf<T>();
    RefuseSecond(index, typeid(T));
    auto module = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Implementation& installed = *module;
    Keep(index, std::shared_ptr<T>(std::move(module)), false);
    return installed;
  }

  /// Null when none is installed.
  template <class T>
  T* Find() {
    const std::size_t index = IndexOf<T>();
    return index < _byType.size() ? static_cast<T*>(_byType[index]) : nullptr;
  }

 private:
  template <class T>
  friend T& Use();

  template <class T>
  T& MakeOnFirstUse() {
    const std::size_t index = IndexOf<T>();
    auto module = std::make_shared<T>();
    T& made = *module;
    Keep(index, std::move(module), true);
    return made;
  }
  template <class T>
  static std::size_t IndexOf() {
    static const std::size_t index = _typeCount++;
    return index;
  }
  void RefuseSecond(std::size_t index, const std::type_info& type) const;
  void Keep(std::size_t index, std::shared_ptr<void> module, bool madeOnFirstUse);
  void Run(Phase first, Phase last);
  void RunPostedWork();

  static inline std::size_t _typeCount = 0;
  Clock _clock;
  MainThread _main;
  std::array<Event<>, static_cast<std::size_t>(Phase::Count)> _phases;
  std::vector<void*> _byType;
  std::vector<bool> _madeOnFirstUse;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _modules;
};

[[noreturn]] void ThrowMissingModule(const std::type_info& type);

/// A module that Use<T>() may make when it is first asked for says so, with
///
///   static constexpr bool MadeOnFirstUse = true;
///
/// That is for one that needs nothing chosen at launch, or whose own default is what a bare launch wants.
/// Any other has to be installed, so that a launch never goes on with a stand-in that nobody asked for.
template <class T>
concept MadeOnFirstUse = requires {
  requires T::MadeOnFirstUse;
};

/// The launch's module of type `T`.
template <class T>
T& Use() {
  Runtime& runtime = Runtime::Current();
  if (T* module = runtime.Find<T>()) return *module;
  if constexpr (MadeOnFirstUse<T>) {
    return runtime.MakeOnFirstUse<T>();
  } else {
    ThrowMissingModule(typeid(T));
  }
}

template <>
inline Clock& Use<Clock>() {
  return Runtime::Current().GetClock();
}

inline float DeltaTime() { return Use<Clock>().Delta(); }

}  // namespace engine
