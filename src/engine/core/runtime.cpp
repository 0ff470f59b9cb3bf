/*
 * Runs a launch: it owns the modules, the clock and the phase events, and steps them frame by
 * frame. Each frame begins the clock's frame, runs the work posted from other threads, then raises
 * the phases in the order of their enum, repeating the step phases while the clock has a step due.
 * A module is kept twice, by its type's index for lookup and in order of installation for
 * teardown.
 */
#include "engine/core/runtime.h"

#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

struct MainThread::Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

void MainThread::Post(std::function<void()> work) const {
  const std::lock_guard lock(_queue->mutex);
  _queue->work.push_back(std::move(work));
}

Runtime::Runtime() {
  if (current) throw std::logic_error("Only one Runtime can exist at a time");
  current = this;
  _main._queue = std::make_shared<MainThread::Queue>();
}

Runtime::~Runtime() {
  On(Phase::Shutdown).Raise();
  while (!_modules.empty()) {
    // The entry leaves the list before its module is destroyed, and `_byType` is cleared only
    // afterwards, so a module can still be found while its own destructor runs.
    auto [index, module] = std::move(_modules.back());
    _modules.pop_back();
    module.reset();
    _byType[index] = nullptr;
  }
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("No Runtime exists");
  return *current;
}

void Runtime::RefuseSecond(std::size_t index, const std::type_info& type) const {
  if (index >= _byType.size() || !_byType[index]) return;
  throw std::logic_error(_madeOnFirstUse[index] ? TypeName(type) + " is installed after it was first used"
                                                : TypeName(type) + " is installed twice");
}

void Runtime::Keep(std::size_t index, std::shared_ptr<void> module, bool madeOnFirstUse) {
  // Indexes are handed out as types are first asked about, not as they are kept, so they may skip:
  // index 5 with two slots grows both arrays to six, the gaps null.
  if (index >= _byType.size()) {
    _byType.resize(index + 1);
    _madeOnFirstUse.resize(index + 1);
  }
  _byType[index] = module.get();
  _madeOnFirstUse[index] = madeOnFirstUse;
  _modules.emplace_back(index, std::move(module));
}

void Runtime::RunFrame() {
  _clock.BeginFrame();
  RunPostedWork();
  On(Phase::BeginFrame).Raise();
  while (_clock.NextStep()) Run(Phase::BeforeStep, Phase::StepRoutines);
  Run(Phase::AfterSteps, Phase::Save);
}

void Runtime::Run(Phase first, Phase last) {
  for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
    On(static_cast<Phase>(phase)).Raise();
  }
}

void Runtime::RunPostedWork() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(_main._queue->mutex);
    // Swapping empties the queue under the lock but runs the work outside it, so that work may
    // itself Post without deadlock; what it posts waits for the next frame.
    due.swap(_main._queue->work);
  }
  for (const auto& work : due) Guarded(work);
}

void ThrowMissingModule(const std::type_info& type) {
  throw std::logic_error("No " + TypeName(type) + " is installed");
}

}  // namespace engine
