// Waits for the first of some conditions, or for a time limit, and remembers which it was.
//
//   WaitUntilForSeconds wait(5, {isReady, hasFailed});
//   co_await wait.Run();
//   if (wait.Reason() == ExhaustionReason::Predicate1) ...
#pragma once

#include <functional>
#include <vector>

#include "game/prelude.h"

namespace dorvane {

enum class ExhaustionReason {
  NotExhausted = 0,
  Time = 1,
  /// The ends of a task. A wait on conditions never has these.
  SuccessfulTask = 2,
  FaultedTask = 3,
  Predicate1 = 4,
  Predicate2,
  Predicate3,
  Predicate4,
  Predicate5,
  Predicate6,
  Predicate7,
  Predicate8,
  Predicate9
};

class WaitUntilForSeconds {
 public:
  /// A condition past the ninth throws when it comes true.
  WaitUntilForSeconds(float timeoutSeconds, std::vector<std::function<bool()>> predicates)
      : _predicates(std::move(predicates)), _timeoutSecondsLeft(timeoutSeconds) {}

  /// Tests at once and then once a frame: first the time, then the conditions in their order.
  Routine Run();
  ExhaustionReason Reason() const { return _reason; }

 private:
  ExhaustionReason Poll();

  std::vector<std::function<bool()>> _predicates;
  float _timeoutSecondsLeft;
  ExhaustionReason _reason = ExhaustionReason::NotExhausted;
};

}  // namespace dorvane
