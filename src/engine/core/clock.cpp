/*
 * Adds up scaled frame time and lets NextStep enter the fixed steps due, one a call.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double StepsPerSecond = 50;
// Sixtieths add up inexactly: without this, step 5, due at frame 6, could slip to frame 7.
constexpr double Rounding = 1e-6;

}  // namespace

float Clock::StepFraction() const {
  return static_cast<float>(std::clamp(_time * StepsPerSecond - static_cast<double>(_step), 0.0, 1.0));
}

void Clock::BeginFrame() {
  ++_frame;
  _frameScale = _timeScale;
  _time += _frameScale / 60.0;
}

bool Clock::NextStep() {
  _inStep = static_cast<double>(_step + 1) <= _time * StepsPerSecond + Rounding;
  if (_inStep) ++_step;
  return _inStep;
}

}  // namespace engine
