// Keeps the game at 60 frames a second on any display: a fast one waits, and a slow one runs several frames
// for each that it draws.
#pragma once

#include <algorithm>
#include <bitset>
#include <chrono>

namespace dorvane {

class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;
  static constexpr std::chrono::nanoseconds FrameLength{1'000'000'000 / 60};
  /// Time lost beyond this, to a stall or a pause, is not made up.
  static constexpr int MostFramesAtOnce = 5;

  explicit FramePacer(Time start) : _next(start) {}

  Time NextFrame() const { return _next; }

  /// How many frames to run now.
  int TakeDueFrames(Time now) {
    if (now < _next) return 0;
    const std::int64_t due = (now - _next) / FrameLength + 1;
    _next += due * FrameLength;
    _late <<= 1;
    _late[0] = due > 1;
    return static_cast<int>(std::min<std::int64_t>(due, MostFramesAtOnce));
  }

  /// Whether frames are skipped often, and not just for a scene load.
  bool IsStruggling() const { return _late.count() > _late.size() / 10; }

 private:
  Time _next;
  /// For each of the last draws, whether it had to skip a frame.
  std::bitset<120> _late;
};

}  // namespace dorvane
