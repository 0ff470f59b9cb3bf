// Keeps the game at 60 frames a second on any display: a fast one waits, and a slow one runs several frames
// for each that it draws. Drawing may be paced to a lower rate, at which each draw runs several frames too.
#pragma once

#include <algorithm>
#include <bitset>
#include <chrono>
#include <optional>

namespace dorvane {

class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;
  static constexpr int FramesASecond = 60;
  static constexpr std::chrono::nanoseconds FrameLength{1'000'000'000 / FramesASecond};
  /// Time lost beyond this many draws' worth of frames, to a stall or a pause, is not made up.
  static constexpr int MostFramesAtOnce = 5;

  explicit FramePacer(Time start) : _next(start), _nextDraw(start) {}

  /// Draws no oftener than frames come.
  void SetDrawRate(int drawsPerSecond) {
    const int rate = std::clamp(drawsPerSecond, 1, FramesASecond);
    _drawLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    _framesPerDraw = (FramesASecond + rate - 1) / rate;
  }

  /// When to wake: a frame and a draw are both due.
  Time NextFrame() const { return std::max(_next, _nextDraw); }

  /// How many frames to run now, before a draw; none while the next draw is not due.
  int TakeDueFrames(Time now) {
    if (now < NextFrame()) return 0;
    if (_lastDraw) _shownInterval = now - *_lastDraw;
    _lastDraw = now;
    const std::int64_t due = (now - _next) / FrameLength + 1;
    _next += due * FrameLength;
    _nextDraw += ((now - _nextDraw) / _drawLength + 1) * _drawLength;
    _late <<= 1;
    _late[0] = due > _framesPerDraw;
    return static_cast<int>(std::min<std::int64_t>(due, MostFramesAtOnce * _framesPerDraw));
  }

  /// Whether frames are skipped often, beyond those that the draw rate leaves out, and not just for a scene
  /// load.
  bool IsStruggling() const { return _late.count() > _late.size() / 10; }

  /// The time between the last two draws, that is between the frames that the player saw, however many game
  /// frames each stood for. None before the second.
  std::optional<std::chrono::nanoseconds> ShownInterval() const { return _shownInterval; }

 private:
  Time _next;
  Time _nextDraw;
  std::chrono::nanoseconds _drawLength = FrameLength;
  int _framesPerDraw = 1;
  std::optional<Time> _lastDraw;
  std::optional<std::chrono::nanoseconds> _shownInterval;
  /// For each of the last draws, whether it had to skip a frame.
  std::bitset<120> _late;
};

}  // namespace dorvane
