/*
 * Decides when, and with what result, a local service answers. The condition is read once, when
 * the question is put, so a later Set does not change an answer already on its way.
 */
#include "services/conditions.h"

namespace services {
namespace {

constexpr double SlowAnswerSeconds = 10;

}  // namespace

void Conditions::Answer(Service service, std::function<void(bool)> answer) {
  const Condition condition = Of(service);
  // The callback is dropped uncalled, so whatever waits for it goes on waiting.
  if (condition == Condition::Silent) return;
  // A Slow service still succeeds: only Failing passes false.
  After(condition == Condition::Slow ? engine::RealSeconds(SlowAnswerSeconds) : engine::NextFrame(),
        [answer = std::move(answer), worked = condition != Condition::Failing] { answer(worked); });
}

Condition Conditions::Of(Service service) const {
  const auto found = _conditions.find(service);
  return found == _conditions.end() ? Condition::Working : found->second;
}

}  // namespace services
