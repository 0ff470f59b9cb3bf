#include "game/offers/timer_mono.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/device/device.h"
#include "engine/storage/preferences.h"

namespace dorvane {
namespace {

using namespace std::chrono;

/// Tenths of a microsecond in a millisecond.
constexpr int TicksPerMillisecond = 10'000;
constexpr int FractionDigits = 7;

milliseconds Now() { return TimeOfDay(Use<Device>().LocalNow()).to_duration(); }

bool ReadNumber(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string TimerMono::FormatTimeOfDay(milliseconds timeOfDay) {
  const hh_mm_ss parts(timeOfDay);
  std::string text = fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                                 parts.seconds().count());
  if (const auto fraction = parts.subseconds().count(); fraction != 0)
    text += fmt::format(".{:0{}}", fraction * TicksPerMillisecond, FractionDigits);
  return text;
}

std::optional<milliseconds> TimerMono::ParseTimeOfDay(const std::string& text) {
  const std::string_view whole(text);
  const auto dot = whole.find('.');
  const std::string_view clock = whole.substr(0, dot);
  int hours = 0, minutes = 0, seconds = 0;
  if (clock.size() != 8 || clock[2] != ':' || clock[5] != ':' || !ReadNumber(clock.substr(0, 2), hours) ||
      !ReadNumber(clock.substr(3, 2), minutes) || !ReadNumber(clock.substr(6, 2), seconds) || hours > 23 ||
      minutes > 59 || seconds > 59)
    return std::nullopt;
  milliseconds time =
      std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
  if (dot != std::string_view::npos) {
    std::string fraction(whole.substr(dot + 1));
    int ticks = 0;
    if (fraction.size() > FractionDigits || !ReadNumber(fraction, ticks)) return std::nullopt;
    fraction.resize(FractionDigits, '0');
    ReadNumber(fraction, ticks);
    time += milliseconds(ticks / TicksPerMillisecond);
  }
  return time;
}

void TimerMono::OnStart() {
  _text = Owner().Require<Label>();
  auto& preferences = Use<Preferences>();
  // A stored text that is no time of day starts the countdown anew, as a missing one does.
  const std::optional<milliseconds> stored = ParseTimeOfDay(preferences.GetString(TimerNoAds));
  if (stored) {
    _inProcessTime = *stored;
  } else {
    _inProcessTime = Now();
    preferences.SetString(TimerNoAds, FormatTimeOfDay(_inProcessTime));
  }
  StartRoutine(Count());
}

// Only times of day are compared, so a countdown begun late in the evening has more than fifteen minutes
// left the next morning, of which the label shows the minutes and seconds.
std::optional<std::string> TimerMono::Countdown(milliseconds start, milliseconds now) {
  const milliseconds remaining = Length - (now - start);
  if (remaining < 0ms) return std::nullopt;
  const hh_mm_ss parts(remaining);
  return fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
}

Routine TimerMono::Count() {
  co_await Seconds(1);
  for (;;) {
    const std::optional<std::string> label = Countdown(_inProcessTime, Now());
    _text->SetText(label.value_or("00:00"));
    if (!label) co_return;
    co_await Seconds(1);
  }
}

}  // namespace dorvane
