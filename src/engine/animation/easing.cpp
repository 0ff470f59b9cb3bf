#include "engine/animation/easing.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float WindUp(float t) {
  constexpr float Overshoot = 1.7f;
  return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three hops, each half as long as the one before and so a quarter as high.
float Bounce(float t) {
  constexpr float FallTimes = 1 + 1 + 0.5f + 0.25f;
  float time = t * FallTimes + 1;  // From the start of a whole hop, whose second half is the fall.
  float halfHop = 1;
  for (int hop = 0; hop < 3 && time > 2 * halfHop; ++hop) {
    time -= 2 * halfHop;
    halfHop /= 2;
  }
  return 1 - time * (2 * halfHop - time);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - (1 - t) * (1 - t);
    case Ease::InOut: return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack: return WindUp(t);
    case Ease::OutBack: return 1 - WindUp(1 - t);
    case Ease::OutElastic: return 1 - std::exp(-7 * t) * std::cos(6.5f * Pi * t);
    case Ease::OutBounce: return Bounce(t);
    case Ease::Step: return 0;
  }
  return t;
}

}  // namespace engine
