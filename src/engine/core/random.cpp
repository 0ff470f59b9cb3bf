/*
 * Scales the scrambled bits of one advancing counter to a range, so results depend on the seed and
 * the order of draws.
 */
#include "engine/core/random.h"

namespace engine {

// A counter, scrambled (SplitMix64).
std::uint64_t Random::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

float Random::Range(float low, float high) {
  // The top 24 bits run from 0 to this, so the quotient reaches both 0 and 1.
  constexpr double Largest = (1 << 24) - 1;
  return static_cast<float>(low +
                            (static_cast<double>(high) - low) * static_cast<double>(Next() >> 40) / Largest);
}

int Random::Range(int low, int high) {
  // An empty range returns without a draw, leaving the sequence where it was.
  if (high <= low) return low;
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

}  // namespace engine
