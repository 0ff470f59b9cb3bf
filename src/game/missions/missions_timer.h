// The missions' day, which ends at 23:59:59. A packed date is a UTC time in ticks of 100 ns since the year 1,
// with the top bit set.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/ui/label.h"
#include "game/prelude.h"

namespace dorvane {

class TimerDailyMissions {
 public:
  virtual ~TimerDailyMissions() = default;
  /// Negative in the day's last second. Reading it then raises NewDay, once.
  virtual std::chrono::milliseconds TimeLeft() = 0;
  /// Whether that was on another date.
  virtual bool CheckNewDay(std::int64_t packedDate) const = 0;
  /// A second from now, so that a day that begins in the last second of one date belongs to the next.
  virtual std::int64_t GetLongStartTime() const = 0;
  virtual void OnNewDay() = 0;

  Event<> NewDay;
};

class TimerDailyMissionsPresenter {
 public:
  virtual ~TimerDailyMissionsPresenter() = default;
  virtual bool CheckNewDay(std::int64_t packedDate) const = 0;
  virtual std::chrono::milliseconds GetTimeLeft() = 0;
};

class TimerDailyMissionsPresenterImpl : public TimerDailyMissionsPresenter {
 public:
  explicit TimerDailyMissionsPresenterImpl(TimerDailyMissions& view) : _view(view) {}
  bool CheckNewDay(std::int64_t packedDate) const override;
  std::chrono::milliseconds GetTimeLeft() override;

 private:
  TimerDailyMissions& _view;
  bool _isChangeMissions = false;
};

class TimerDailyMissionsMono : public Component, public TimerDailyMissions {
 public:
  TimerDailyMissionsMono() = default;
  TimerDailyMissionsMono(const TimerDailyMissionsMono&) = delete;

  std::chrono::milliseconds TimeLeft() override { return _presenter.GetTimeLeft(); }
  bool CheckNewDay(std::int64_t packedDate) const override { return _presenter.CheckNewDay(packedDate); }
  std::int64_t GetLongStartTime() const override;
  void OnNewDay() override { NewDay.Raise(); }

 private:
  TimerDailyMissionsPresenterImpl _presenter{*this};
};

/// Writes the time left as "05:03:09".
class TimerDisplay : public Component {
 public:
  Handle<Label> _timerDisplay;

 private:
  void OnStart() override { _timer = FindComponent<TimerDailyMissionsMono>(); }
  void OnFrame() override;

  Handle<TimerDailyMissionsMono> _timer;
};

}  // namespace dorvane
