/*
 * Checks that comparing a square with CapOnSquare(cap) decides the same as comparing its root with
 * the cap. The caps include zeros, negatives, infinities and NaN, and the squares crowd around
 * each threshold.
 */
#include "engine/physics/detail/speed_cap.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

namespace engine {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

TEST(CapOnSquare, PassesTheSameSquaresAsTheRootPassesTheCap) {
  std::vector<float> caps{0.0f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          1e-40f,
                          1e-30f,
                          0.5f,
                          1,
                          7,
                          std::nextafter(7.0f, Infinity),
                          1.8446743e19f,
                          1.8446744e19f,
                          3e38f,
                          std::numeric_limits<float>::max(),
                          Infinity,
                          -1,
                          -Infinity,
                          std::numeric_limits<float>::quiet_NaN()};
  std::mt19937 random(3);
  // The upper bound is the bit pattern of infinity, so each number drawn is a float from 0 to
  // infinity and none is NaN.
  std::uniform_int_distribution<std::uint32_t> positive(0, 0x7f800000);
  for (int i = 0; i < 2000; ++i) caps.push_back(std::bit_cast<float>(positive(random)));
  for (const float cap : caps) {
    // Squaring the cap is not enough: for cap 1, the next float above 1 has a root that rounds
    // back to 1, so it must not pass.
    const float threshold = CapOnSquare(cap);
    std::vector<float> squares{0.0f, std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::max(), Infinity,
                               std::numeric_limits<float>::quiet_NaN()};
    // Around the threshold, where a rounding either way would show.
    if (std::isfinite(threshold) && threshold >= 0) {
      // Neighbouring bit patterns of positive floats are neighbouring values, so counting in bits
      // visits the nearest floats on both sides.
      const auto bits = std::bit_cast<std::uint32_t>(threshold);
      for (std::uint32_t step = 0; step < 64; ++step) {
        squares.push_back(std::bit_cast<float>(bits + step));
        // Near zero the unsigned subtraction would wrap round.
        if (step <= bits) squares.push_back(std::bit_cast<float>(bits - step));
      }
    }
    for (int i = 0; i < 200; ++i) squares.push_back(std::bit_cast<float>(positive(random)));
    for (const float square : squares) {
      ASSERT_EQ(square > threshold, std::sqrt(square) > cap) << "cap " << cap << ", square " << square;
    }
  }
}

}  // namespace
}  // namespace engine
