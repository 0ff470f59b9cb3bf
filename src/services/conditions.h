// How well each local service works in this launch. All work unless a test says otherwise, which it may at
// any time: `Use<Conditions>().Set(Service::Store, Condition::Slow)`.
#pragma once

#include <functional>
#include <map>

#include "engine/core/routine.h"

namespace services {

enum class Service { Platform, Ads, Store, Consent, Social, Attribution, Analytics };

enum class Condition {
  Working,
  /// Answers 10 s late.
  Slow,
  /// Answers with a failure.
  Failing,
  /// Never answers.
  Silent
};

class Conditions : public engine::RoutineOwner {
 public:
  static constexpr bool MadeOnFirstUse = true;
  void Set(Service service, Condition condition) { _conditions[service] = condition; }
  Condition Of(Service service) const;

  /// Calls `answer` on a later frame, as the service's present condition has it, and tells it whether the
  /// request worked. The time scale makes no difference.
  void Answer(Service service, std::function<void(bool worked)> answer);

 private:
  std::map<Service, Condition> _conditions;
};

}  // namespace services
