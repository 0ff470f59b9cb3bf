// Time. Frames last 1/60 s and physics steps 0.02 s, on any display and in any test: the game never reads a
// wall clock, so the same seed and touches give the same game. "Real" time is that which ignores the time
// scale.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  static constexpr float FrameLength = 1.0f / 60;
  static constexpr float StepLength = 0.02f;

  /// The game time that this call stands for: a step's length within a step, else the scaled frame's.
  float Delta() const { return _inStep ? StepLength : FrameLength * _frameScale; }
  float RealDelta() const { return FrameLength; }
  /// Seconds since launch.
  double Time() const { return _time; }
  double RealTime() const { return static_cast<double>(_frame) / 60; }
  std::int64_t Frame() const { return _frame; }
  std::int64_t Step() const { return _step; }
  /// How far this frame lies between the last step and the next, from 0 to 1.
  float StepFraction() const;

  float TimeScale() const { return _timeScale; }
  /// 0 pauses game time and physics, from the next frame on; frames go on.
  void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

 private:
  friend class Runtime;
  void BeginFrame();
  /// Enters the next step that is due in this frame, if there is one.
  bool NextStep();

  double _time = 0;
  std::int64_t _frame = 0;
  std::int64_t _step = 0;
  float _timeScale = 1;
  float _frameScale = 1;
  bool _inStep = false;
};

}  // namespace engine
