#include "engine/core/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/routine_memory.h"
#include "engine/core/runtime.h"

namespace engine {

/// A started routine, with the routines that it is running within itself.
class RoutineTask : public Trackable {
 public:
  RoutineTask(RoutineOwner& owner, Routine routine) : _owner(owner), _epoch(owner._epoch) {
    Enter(std::move(routine));
  }

  bool IsRunning() const {
    const RoutineOwner* owner = _owner.Peek();
    return owner && owner->_epoch == _epoch;
  }
  void Stop() { _owner = nullptr; }

  // Kept by size with the frames, so that starting a routine in play need not go to the heap. A new task in
  // an old one's room is a new Trackable, so the old one's handles still read false.
  static void* operator new(std::size_t size) { return routine_memory::Take(size); }
  static void operator delete(void* task, std::size_t size) noexcept { routine_memory::Give(task, size); }

  void Enter(Routine routine) {
    routine._frame.promise().task = this;
    _stack.push_back(std::move(routine));
  }

  void BeginWait(Wait wait, std::uint64_t pass) {
    const Clock& clock = Use<Clock>();
    _waiting = true;
    _kind = wait.kind;
    _sincePass = pass;
    _sinceFrame = clock.Frame();
    _until = wait.amount + Now(clock);
  }

  bool IsDue(Phase phase, std::uint64_t pass, const Clock& clock) const {
    if (!_waiting || _sincePass == pass) return false;
    if (_kind == Wait::Kind::PhysicsStep) return phase == Phase::StepRoutines;
    if (_kind == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    constexpr double Rounding = 1e-5;
    return phase == Phase::Routines && clock.Frame() > _sinceFrame && Now(clock) + Rounding >= _until;
  }

  void Resume() {
    _waiting = false;
    while (!_waiting && IsRunning()) {
      const auto frame = _stack.back()._frame;
      frame.resume();
      if (!frame.done()) continue;
      const std::exception_ptr error = frame.promise().error;
      _stack.pop_back();
      if (error || _stack.empty()) Stop();
      if (error) Guarded([&] { std::rethrow_exception(error); });
    }
  }

 private:
  double Now(const Clock& clock) const {
    if (_kind == Wait::Kind::Seconds) return clock.Time();
    return _kind == Wait::Kind::RealSeconds ? clock.RealTime() : static_cast<double>(clock.Frame());
  }

  Handle<RoutineOwner> _owner;
  std::uint32_t _epoch;
  std::vector<Routine, routine_memory::Allocator<Routine>> _stack;
  bool _waiting = false;
  Wait::Kind _kind = Wait::Kind::Frames;
  double _until = 0;
  std::int64_t _sinceFrame = 0;
  std::uint64_t _sincePass = 0;
};

namespace {

/// Resumes the routines whose wait is over, in the order in which they were started.
class Scheduler : public Trackable {
 public:
  static constexpr bool MadeOnFirstUse = true;
  Scheduler() {
    _tasks.reserve(RoomForTasks);
    for (const Phase phase : {Phase::StepRoutines, Phase::Routines, Phase::EndOfFrame}) {
      Runtime::Current().On(phase).Subscribe(*this, [this, phase] { ResumeDue(phase); });
    }
  }

  RoutineTask& Add(RoutineOwner& owner, Routine routine) {
    return *_tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
  }

  /// Changes as each pass over the routines begins and ends, so that a wait never ends in the pass it began
  /// in.
  std::uint64_t Pass() const { return _pass; }

 private:
  void ResumeDue(Phase phase) {
    const Clock& clock = Use<Clock>();
    ++_pass;
    for (std::size_t i = 0; i < _tasks.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows meanwhile
      if (_tasks[i]->IsDue(phase, _pass, clock)) _tasks[i]->Resume();
    }
    ++_pass;
    if (phase == Phase::EndOfFrame)
      std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
  }

  /// The busiest moment of the first 200 levels runs some 220 routines at once; the list should not first
  /// grow in the middle of a swing.
  static constexpr std::size_t RoomForTasks = 256;

  std::vector<std::unique_ptr<RoutineTask>> _tasks;
  std::uint64_t _pass = 0;
};

Routine CallAfter(Wait wait, std::function<void()> call) {
  co_await wait;
  call();
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  task->BeginWait(wait, Use<Scheduler>().Pass());
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
  task->Enter(std::move(inner));
  return {};
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Routine UntilEnded(RoutineHandle routine) {
  while (routine) co_await NextFrame();
}

RoutineHandle::operator bool() const {
  const auto* task = static_cast<RoutineTask*>(Trackable::WithId(_task));
  return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
  if (auto* task = static_cast<RoutineTask*>(Trackable::WithId(_task))) task->Stop();
}

RoutineHandle RoutineOwner::StartRoutine(Routine routine) {
  if (!CanRunRoutines()) {
    LogWarning("{} cannot start a routine while its object is inactive", TypeName(typeid(*this)));
    return {};
  }
  RoutineTask& task = Use<Scheduler>().Add(*this, std::move(routine));
  task.Resume();
  return RoutineHandle(task.Id());
}

RoutineHandle RoutineOwner::After(Wait wait, std::function<void()> call) {
  return StartRoutine(CallAfter(wait, std::move(call)));
}

}  // namespace engine
