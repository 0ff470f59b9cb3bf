/*
 * Counts the time limit down by DeltaTime and polls the conditions in turn until Poll gives a
 * reason to stop.
 */
#include "game/utilities/wait_until_for_seconds.h"

namespace dorvane {

Routine WaitUntilForSeconds::Run() {
  while ((_reason = Poll()) == ExhaustionReason::NotExhausted) co_await NextFrame();
}

ExhaustionReason WaitUntilForSeconds::Poll() {
  // The first poll already takes off a frame's time, so a timeout of 0 ends as Time even if a
  // condition holds.
  _timeoutSecondsLeft -= DeltaTime();
  if (_timeoutSecondsLeft <= 0) return ExhaustionReason::Time;
  for (size_t i = 0; i < _predicates.size(); ++i) {
    if (!_predicates[i]()) continue;
    // Index 2 gives 4 + 2 = 6, which is Predicate3.
    const auto reason = static_cast<ExhaustionReason>(static_cast<size_t>(ExhaustionReason::Predicate1) + i);
    if (reason > ExhaustionReason::Predicate9)
      throw std::out_of_range("A wait tells only nine conditions apart");
    return reason;
  }
  return ExhaustionReason::NotExhausted;
}

}  // namespace dorvane
