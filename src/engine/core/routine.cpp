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
  void Stop();

  // Kept by size with the frames, so that starting a routine in play need not go to the heap. A new task in
  // an old one's room is a new Trackable, so the old one's handles still read false.
  static void* operator new(std::size_t size) { return routine_memory::Take(size); }
  static void operator delete(void* task, std::size_t size) noexcept { routine_memory::Give(task, size); }

  void Enter(Routine routine) {
    routine._frame.promise().task = this;
    _stack.push_back(std::move(routine));
  }

  void BeginWait(Wait wait) {
    const Clock& clock = Use<Clock>();
    _waiting = true;
    _kind = wait.kind;
    _sinceFrame = clock.Frame();
    _until = wait.amount + Reading(_kind, clock);
  }

  /// When a timed wait ends, on the clock of its kind.
  double Until() const { return _until; }
  /// A timed wait lasts at least one frame.
  bool BeganThisFrame(const Clock& clock) const { return clock.Frame() == _sinceFrame; }
  /// Where it was started among the routines, which is the order in which those due together resume.
  std::uint64_t Order() const { return _order; }
  void SetOrder(std::uint64_t order) { _order = order; }
  /// Whether a wait of it is filed.
  bool IsWaiting() const { return _waiting; }

  /// Its place among the scheduler's routines, and the list where it notes itself once stopped, so that the
  /// scheduler lets go of it without looking at every routine.
  std::size_t Place() const { return _place; }
  void SetPlace(std::size_t place) { _place = place; }
  void NoteStoppedIn(std::vector<RoutineTask*>& stopped) { _stopped = &stopped; }
  /// Keeps it off that list: it is let go of already.
  void NoteGone() { _noted = true; }

  /// The time of the clock that a timed wait of this kind counts on.
  static double Reading(Wait::Kind kind, const Clock& clock) {
    if (kind == Wait::Kind::Seconds) return clock.Time();
    return kind == Wait::Kind::RealSeconds ? clock.RealTime() : static_cast<double>(clock.Frame());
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
  Handle<RoutineOwner> _owner;
  std::uint32_t _epoch;
  std::vector<Routine, routine_memory::Allocator<Routine>> _stack;
  bool _waiting = false;
  Wait::Kind _kind = Wait::Kind::Frames;
  double _until = 0;
  std::int64_t _sinceFrame = 0;
  std::uint64_t _order = 0;
  std::size_t _place = 0;
  std::vector<RoutineTask*>* _stopped = nullptr;
  bool _noted = false;
};

namespace {

/// Counts what may have ended routines without their knowing: an owner that ran routines stopping them or
/// going. While it stands still, every routine that ran at the last sweep and has not stopped runs yet.
std::uint64_t endings = 0;

/// A wait of a routine, as the scheduler files it until it may end.
struct Waiting {
  Identity task;
  std::uint64_t order;
  double until;
};

/// Timed waits of one clock, the soonest to end on top.
class WaitsByTime {
 public:
  WaitsByTime() {
    _waits.reserve(RoomForWaits);
    _kept.reserve(RoomForWaits);
  }

  void Add(Waiting waiting) {
    _waits.push_back(waiting);
    std::ranges::push_heap(_waits, Later);
  }

  /// Moves the waits that have ended by `now` into `due`, but for those that began this frame.
  void TakeEnded(double now, const Clock& clock, std::vector<Waiting>& due) {
    constexpr double Rounding = 1e-5;
    const std::size_t first = due.size();
    while (!_waits.empty() && now + Rounding >= _waits.front().until) {
      std::ranges::pop_heap(_waits, Later);
      due.push_back(_waits.back());
      _waits.pop_back();
    }
    for (std::size_t i = first; i < due.size();) {
      const auto* task = static_cast<const RoutineTask*>(Trackable::WithId(due[i].task));
      if (task && task->BeganThisFrame(clock)) {
        _kept.push_back(due[i]);
        due[i] = due.back();
        due.pop_back();
      } else {
        ++i;
      }
    }
    for (const Waiting& waiting : _kept) Add(waiting);
    _kept.clear();
  }

  /// Forgets the waits of routines that are gone.
  void DropGone() {
    if (std::erase_if(_waits, [](const Waiting& waiting) { return !Trackable::WithId(waiting.task); }) > 0)
      std::ranges::make_heap(_waits, Later);
  }

 private:
  static bool Later(const Waiting& a, const Waiting& b) { return a.until > b.until; }
  /// As many as the busiest levels run routines at once.
  static constexpr std::size_t RoomForWaits = 256;

  std::vector<Waiting> _waits, _kept;
};

/// Resumes the routines whose wait is over, in the order in which they were started. Each wait is filed by
/// what ends it, so that a pass looks at those that are due and not at every routine that waits: the cubes
/// of a cut each wait seconds for their flight to end.
class Scheduler : public Trackable {
 public:
  static constexpr bool MadeOnFirstUse = true;
  Scheduler() {
    _tasks.reserve(RoomForTasks);
    _stopped.reserve(RoomForTasks);
    for (std::vector<Waiting>* list : {&_afterStep, &_atEndOfFrame, &_due}) list->reserve(RoomForTasks);
    for (const Phase phase : {Phase::StepRoutines, Phase::Routines, Phase::EndOfFrame}) {
      Runtime::Current().On(phase).Subscribe(*this, [this, phase] { ResumeDue(phase); });
    }
  }

  RoutineTask& Add(RoutineOwner& owner, Routine routine) {
    RoutineTask& task = *_tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.SetOrder(_started++);
    task.SetPlace(_tasks.size() - 1);
    task.NoteStoppedIn(_stopped);
    return task;
  }

  void BeginWait(RoutineTask& task, Wait wait) {
    task.BeginWait(wait);
    const Waiting waiting{task.Id(), task.Order(), task.Until()};
    switch (wait.kind) {
      case Wait::Kind::PhysicsStep: _afterStep.push_back(waiting); break;
      case Wait::Kind::EndOfFrame: _atEndOfFrame.push_back(waiting); break;
      case Wait::Kind::Frames: _byFrame.Add(waiting); break;
      case Wait::Kind::Seconds: _byTime.Add(waiting); break;
      case Wait::Kind::RealSeconds: _byRealTime.Add(waiting); break;
    }
  }

 private:
  void ResumeDue(Phase phase) {
    // What is due is taken before any routine runs: a wait that begins in this pass ends in a later one.
    _due.clear();
    if (phase == Phase::StepRoutines) std::swap(_due, _afterStep);
    if (phase == Phase::EndOfFrame) std::swap(_due, _atEndOfFrame);
    if (phase == Phase::Routines) {
      const Clock& clock = Use<Clock>();
      _byFrame.TakeEnded(RoutineTask::Reading(Wait::Kind::Frames, clock), clock, _due);
      _byTime.TakeEnded(RoutineTask::Reading(Wait::Kind::Seconds, clock), clock, _due);
      _byRealTime.TakeEnded(RoutineTask::Reading(Wait::Kind::RealSeconds, clock), clock, _due);
    }
    std::ranges::sort(_due, {}, &Waiting::order);
    for (const Waiting& waiting : _due) {
      if (auto* task = static_cast<RoutineTask*>(Trackable::WithId(waiting.task))) task->Resume();
    }
    if (phase != Phase::EndOfFrame) return;
    if (std::exchange(_endingsSeen, endings) != endings) {
      Sweep();
    } else if (!_stopped.empty()) {
      LetGoOfStopped();
    }
  }

  /// Lets go of the routines that have ended, with their waits.
  void Sweep() {
    _stopped.clear();
    // All are put in their places before any goes: a routine's frame, as it goes, may stop others, and those
    // that run on note themselves for the next frame, while those going with it are known to be gone.
    std::size_t kept = 0;
    for (auto& task : _tasks) {
      if (task->IsRunning()) std::swap(_tasks[kept++], task);
    }
    for (std::size_t place = 0; place < _tasks.size(); ++place) {
      if (place < kept) {
        _tasks[place]->SetPlace(place);
      } else {
        _tasks[place]->NoteGone();
      }
    }
    _tasks.erase(_tasks.begin() + static_cast<std::ptrdiff_t>(kept), _tasks.end());
    DropGoneWaits();
  }

  /// Lets go of the routines that have stopped, which are all that have ended while no owner stopped its own.
  /// Their waits go too, if any of them was waiting.
  void LetGoOfStopped() {
    // Those that stop while these are let go of are noted for the next frame, as are those started.
    const std::size_t count = _stopped.size();
    bool waited = false;
    for (std::size_t i = 0; i < count; ++i) {
      RoutineTask& task = *_stopped[i];
      waited |= task.IsWaiting();
      const std::size_t place = task.Place();
      std::swap(_tasks[place], _tasks.back());
      _tasks[place]->SetPlace(place);
      const std::unique_ptr<RoutineTask> gone = std::move(_tasks.back());
      _tasks.pop_back();
    }
    _stopped.erase(_stopped.begin(), _stopped.begin() + static_cast<std::ptrdiff_t>(count));
    if (waited) DropGoneWaits();
  }

  void DropGoneWaits() {
    for (std::vector<Waiting>* list : {&_afterStep, &_atEndOfFrame}) {
      std::erase_if(*list, [](const Waiting& waiting) { return !Trackable::WithId(waiting.task); });
    }
    for (WaitsByTime* waits : {&_byFrame, &_byTime, &_byRealTime}) waits->DropGone();
  }

  /// The busiest moment of the first 200 levels runs some 220 routines at once; the list should not first
  /// grow in the middle of a swing.
  static constexpr std::size_t RoomForTasks = 256;

  /// Before the routines, which may stop others as they go.
  std::vector<RoutineTask*> _stopped;
  std::vector<std::unique_ptr<RoutineTask>> _tasks;
  std::uint64_t _started = 0;
  std::uint64_t _endingsSeen = endings;
  std::vector<Waiting> _afterStep, _atEndOfFrame;
  WaitsByTime _byFrame, _byTime, _byRealTime;
  /// The waits that end in this pass.
  std::vector<Waiting> _due;
};

Routine CallAfter(Wait wait, std::function<void()> call) {
  co_await wait;
  call();
}

}  // namespace

void RoutineTask::Stop() {
  _owner = nullptr;
  if (_stopped && !std::exchange(_noted, true)) _stopped->push_back(this);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  Use<Scheduler>().BeginWait(*task, wait);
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
  _ranRoutines = true;
  RoutineTask& task = Use<Scheduler>().Add(*this, std::move(routine));
  task.Resume();
  return RoutineHandle(task.Id());
}

RoutineOwner::~RoutineOwner() {
  if (_ranRoutines) ++endings;
}

RoutineOwner& RoutineOwner::operator=(const RoutineOwner& other) {
  Trackable::operator=(other);
  // Another epoch ends the routines started under this one.
  if (_ranRoutines) ++endings;
  _epoch = other._epoch;
  _ranRoutines |= other._ranRoutines;
  return *this;
}

void RoutineOwner::StopAllRoutines() {
  ++_epoch;
  if (_ranRoutines) ++endings;
}

RoutineHandle RoutineOwner::After(Wait wait, std::function<void()> call) {
  return StartRoutine(CallAfter(wait, std::move(call)));
}

}  // namespace engine
