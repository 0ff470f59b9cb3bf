// A cap on a speed, tested on the speed's square so that no square root is waited for.
#pragma once

#include <cmath>
#include <limits>

namespace engine {

/// The largest square whose root does not pass `cap`: for a square s of at least +0, or a NaN,
/// `s > CapOnSquare(cap)` exactly when `std::sqrt(s) > cap`, as the root is rounded and never falls as
/// the square grows.
inline float CapOnSquare(float cap) {
  constexpr float Infinity = std::numeric_limits<float>::infinity();
  if (std::isnan(cap)) return cap;
  if (cap < 0) return -Infinity;
  float square = cap * cap;
  while (square > 0 && std::sqrt(square) > cap) square = std::nextafter(square, 0.0f);
  while (square < Infinity && std::sqrt(std::nextafter(square, Infinity)) <= cap)
    square = std::nextafter(square, Infinity);
  return square;
}

}  // namespace engine
