/*
 * Holds BlendFour, which blends four pairs of poses in one call, to the exact bits of Lerp on each
 * pair's position and rotation. Hand-picked and random pairs pass through each of the four lanes
 * at several fractions, some outside 0 to 1, so a result that depended on its lane or on its
 * neighbours would show.
 */
#include "engine/physics/detail/pose_blend.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace engine {
namespace {

TEST(BlendFour, GivesEachLaneTheBitsThatLerpGivesIt) {
  constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
  // Pairs of poses, among them turns that point apart or exactly opposite, zeros of either sign, turns
  // that blend to nothing, and a turn that is not whole.
  std::vector<std::pair<Pose, Pose>> pairs{
      {{{1, 2, 3}, {1, 0, 0, 0}}, {{4, -5, 6}, {0, 1, 0, 0}}},
      {{{0.0f, -0.0f, 0.0f}, {0.7f, 0.1f, -0.7f, 0.1f}}, {{-0.0f, 0.0f, -0.0f}, {-0.7f, -0.1f, 0.7f, -0.1f}}},
      {{{-0.0f, -0.0f, -0.0f}, {0.0f, -0.0f, 0.0f, -0.0f}},
       {{-0.0f, -0.0f, -0.0f}, {-0.0f, 0.0f, -0.0f, 0.0f}}},
      {{{1, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f}}, {{1, 1, 1}, {-0.5f, -0.5f, -0.5f, -0.5f}}},
      {{{3, 0, 0}, {0, 0, 0, 1}}, {{3, 0, 0}, {0, 0, 1, 0}}},
      {{{1e30f, -1e-30f, 7}, {2, 0, 0, 0}}, {{-1e30f, 1e-30f, 7}, {0, 0, 3, 0}}},
      {{{NaN, 0, 0}, {NaN, 0, 0, 0}}, {{1, 0, 0}, {1, 0, 0, 0}}},
  };
  // The fixed seed gives the same pairs on each run, so the pair number in a failure can be looked
  // up again.
  std::mt19937 random(5);
  std::uniform_real_distribution<float> part(-2, 2);
  for (int i = 0; i < 400; ++i) {
    const auto pose = [&] {
      return Pose{{part(random), part(random), part(random)},
                  glm::normalize(Quat{part(random), part(random), part(random), part(random)})};
    };
    pairs.emplace_back(pose(), pose());
  }

  for (const float t : {-1.0f, 0.0f, 1e-7f, 0.2f, 0.5f, 0.8333333f, 1.0f, 2.0f}) {
    // Every pair in every lane, beside others.
    for (std::size_t first = 0; first < pairs.size(); ++first) {
      std::array<const Pose*, 4> from, to;
      for (std::size_t lane = 0; lane < 4; ++lane) {
        // Start 0 fills the lanes with pairs 0, 3, 6 and 9. As the start runs over the whole list
        // and wraps round, each pair visits each lane.
        const auto& [a, b] = pairs[(first + lane * 3) % pairs.size()];
        from[lane] = &a;
        to[lane] = &b;
      }
      std::array<Pose, 4> blended;
      BlendFour(from, to, t, blended);
      for (std::size_t lane = 0; lane < 4; ++lane) {
        const Vec3 position = Lerp(from[lane]->position, to[lane]->position, t);
        const Quat rotation = Lerp(from[lane]->rotation, to[lane]->rotation, t);
        // Plain equality would not do here: it takes -0 for 0 and finds NaN unlike itself.
        ASSERT_TRUE(SameBits(blended[lane].position, position) && SameBits(blended[lane].rotation, rotation))
            << "pair " << (first + lane * 3) % pairs.size() << " in lane " << lane << " at " << t;
      }
    }
  }
}

}  // namespace
}  // namespace engine
