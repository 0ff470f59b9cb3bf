/*
 * Counts down to the end of the local day and tells whether a packed date lies on another one.
 * Dates are packed in UTC and become local only when unpacked.
 */
#include "game/missions/missions_timer.h"

#include <limits>

#include "engine/device/device.h"

namespace dorvane {
namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr sys_days YearOne = year{1} / January / 1;
constexpr std::int64_t LocalMark = std::numeric_limits<std::int64_t>::min();
constexpr seconds EndOfDay = 23h + 59min + 59s;
constexpr seconds LastSecond = 1s;

LocalTime Unpacked(std::int64_t packedDate) {
  // The top bit is only a mark and must be masked out before the ticks are counted.
  const UtcTime time = YearOne + floor<milliseconds>(Ticks(packedDate & ~LocalMark));
  return LocalTime(time.time_since_epoch() + Use<Device>().UtcOffset());
}

}  // namespace

bool TimerDailyMissionsPresenterImpl::CheckNewDay(std::int64_t packedDate) const {
  const local_days start = floor<days>(Unpacked(packedDate));
  const LocalTime now = Use<Device>().LocalNow();
  // Tomorrow's missions may have begun already, in today's last second.
  return start != floor<days>(now) && start != floor<days>(now + LastSecond);
}

milliseconds TimerDailyMissionsPresenterImpl::GetTimeLeft() {
  // At 23:59:58 one second is left, at 23:59:59 none, and at 23:59:59.5 it is -500 ms, which
  // starts the new day.
  const milliseconds left = EndOfDay - TimeOfDay(Use<Device>().LocalNow()).to_duration();
  // The flag is set before the call, so a listener that reads the time left cannot raise the event
  // again.
  if (left < 0ms && !std::exchange(_isChangeMissions, true)) _view.OnNewDay();
  return left;
}

std::int64_t TimerDailyMissionsMono::GetLongStartTime() const {
  // At 23:59:59.5 local time this packs 00:00:00.5 of the next date, which `CheckNewDay` accepts
  // on both sides of midnight.
  return Ticks(Use<Device>().Now() + LastSecond - YearOne).count() | LocalMark;
}

void TimerDisplay::OnFrame() {
  // The negative last second is shown as 00:00:00.
  const hh_mm_ss left(std::max(_timer->TimeLeft(), 0ms));
  _timerDisplay->SetText(
      fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count()));
}

}  // namespace dorvane
