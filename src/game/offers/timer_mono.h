// The offer's fifteen-minute countdown, as minutes and seconds. It keeps the time of day at which it first
// ran, and counts from that time of day on any later day too.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/ui/label.h"
#include "game/prelude.h"

namespace dorvane {

class TimerMono : public Component {
 public:
  static constexpr char TimerNoAds[] = "TimerNoAds";
  /// The length of the countdown.
  static constexpr std::chrono::milliseconds Length = std::chrono::minutes(15);

  /// "14:05:09", with a seven-digit fraction of the second when it has one: "14:05:09.1230000".
  static std::string FormatTimeOfDay(std::chrono::milliseconds timeOfDay);
  /// The label, "mm:ss", for a countdown begun at the time of day `start`; nothing once it has run out.
  static std::optional<std::string> Countdown(std::chrono::milliseconds start, std::chrono::milliseconds now);
  /// Nothing for a text that is no time of day.
  static std::optional<std::chrono::milliseconds> ParseTimeOfDay(const std::string& text);

 private:
  void OnStart() override;
  Routine Count();

  /// The time of day at which the countdown began.
  std::chrono::milliseconds _inProcessTime{0};
  Handle<Label> _text;
};

}  // namespace dorvane
