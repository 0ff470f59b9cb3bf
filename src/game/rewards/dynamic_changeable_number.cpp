/*
 * Counts a label's number up or down in ticks. SetDeltaNumber closes any count still running,
 * takes its start from the label's text and runs Count. _total is set while a count is pending,
 * and FinishCount shows it when the count is cut short.
 */
#include "game/rewards/dynamic_changeable_number.h"
#include "game/utilities/small_helpers.h"

#include <charconv>
#include <limits>

namespace dorvane {
namespace {

/// 0 for a text that is no number.
int ParseNumber(std::string_view text) {
  // std::from_chars does not accept a leading plus, which Show() writes when `needPlus` is set.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

void DynamicChangeableNumber::SetDeltaNumber(float startTime, float processingTime, int deltaNumber,
                                             bool needPlus) {
  // Must precede the reading of the text: a label on its way from 10 to 30 that is given 5 more
  // jumps to 30 first, then counts to 35.
  FinishCount();
  const int startNumber = ParseNumber(TextComponent().Text());
  _needPlus = needPlus;
  // Added as doubles, because the sum of two ints could overflow; Show() limits it.
  _total = static_cast<double>(startNumber) + deltaNumber;
  if (!Owner().IsActive()) return FinishCount();
  _corutineSetDelta = StartRoutine(Count(startTime, processingTime, startNumber, deltaNumber));
}

Routine DynamicChangeableNumber::Count(float startTime, float processingTime, int startNumber,
                                       int deltaNumber) {
  const auto delta = static_cast<float>(deltaNumber);
  // For 100 over 0.5 s, this gives 10 a tick and about 10 steps. A time of 0 makes the increment
  // infinite and the steps 0, so the first tick shows the total.
  const float increment = delta / (processingTime / OneTickTime);
  // A delta of 0 is kept out of the division, since 0 / 0 has no value that can be cast to int.
  const int steps = deltaNumber == 0 ? 0 : static_cast<int>(delta / increment);
  co_await Seconds(startTime);

  // The start is kept apart from the sum: a float cannot hold a large balance.
  float added = 0;
  for (int tick = 0; tick <= steps; ++tick) {
    // The bounds are ordered for either sign: a delta of -30 is held between -30 and 0.
    added = std::clamp(added + increment, std::min(delta, 0.f), std::max(delta, 0.f));
    Show(tick == steps ? *_total : static_cast<double>(startNumber) + added);
    co_await Seconds(OneTickTime);
    const Handle<Animator> animator = Owner().Get<Animator>();
    if (CheckAnimatorTrigger(ChangeAnimatorTrigger, animator)) animator->SetTrigger(ChangeAnimatorTrigger);
    OneTicEvent.Raise();
  }
  // Cleared at the end, so that switching the label off later does not write this total over a
  // newer text.
  _total.reset();
}

void DynamicChangeableNumber::FinishCount() {
  _corutineSetDelta.Stop();
  if (const auto total = std::exchange(_total, std::nullopt)) Show(*total);
}

void DynamicChangeableNumber::Show(double number) const {
  // The balance stops at these limits too.
  using Limits = std::numeric_limits<int>;
  // Limited before the cast, because converting a double outside the range of int is undefined.
  const auto shown = static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
  TextComponent().SetText(
      fmt::format("{}{}", _needPlus ? "+" : "", TextExtensions::AddSpaceDelimiter(shown)));
}

}  // namespace dorvane
