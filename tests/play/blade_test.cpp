/*
 * Plays levels by timed touches and checks how the blade grows, falls, cuts, spins and breaks, and
 * where that leaves the hero. The fixture reads the current stick and the cutting progress, and
 * the parameterised suites repeat one check over several grounds or seeds. Positions are compared
 * once the hero has settled, since he moves with the blade's fall.
 */
#include "game/cutting/cube_pool.h"
#include "game/cutting/cutable_object.h"
#include "game/cutting/cutting_level_progress.h"
#include "game/hero/stick.h"
#include "support/level_test.h"

namespace dorvane {
namespace {

class BladeTest : public LevelTest {
 protected:
  static Stick& Blade() { return *Stick::Instance; }
  static float BladeLength() { return Blade().end->LocalPosition().y; }
  static CuttingLevelProgress& Progress() { return *FindComponent<CuttingLevelProgress>(); }

  /// Seconds from now until the hero is down at the height of the road.
  /// From the release until the hero has landed: down, and still from one frame to the next.
  double TimeTheFall() {
    const double start = Use<Clock>().Time();
    Vec3 last = HeroPlace();
    WaitUntil([&] {
      // Height alone would not do, as he can be low and still moving; the place is compared with
      // that of the previous check.
      const bool still = glm::distance(HeroPlace(), last) < 0.01f;
      last = HeroPlace();
      return HeroPlace().y < 1.5f && still;
    });
    return Use<Clock>().Time() - start;
  }
};

TEST_F(BladeTest, GrowsInTheStepAfterTheTouchAndStopsShortOfItsLimit) {
  StartLevel(1);
  Player().Press();
  Player().RunFrames(1);
  // A frame and a step need not coincide, so the test watches the step number and checks the
  // length as soon as it moves on.
  const auto heard = Use<Clock>().Step();
  WaitUntil([&] { return Use<Clock>().Step() > heard; });
  EXPECT_EQ(BladeLength(), 1);
  Wait(3);
  EXPECT_EQ(BladeLength(), Hero().maxLong - 1);
}

class FallTest : public BladeTest, public testing::WithParamInterface<const char*> {};

// Each length from the same place, so that what it lands on stays the same.
TEST_P(FallTest, IsWatchableAndCarriesTheHeroItsLength) {
  StartOn(GetParam());
  for (const float length : {8.0f, 14.0f, 40.0f, 68.0f}) {
    Reload();
    WalkTo(75);
    const float from = HeroPlace().x;
    Swing(length);
    EXPECT_THAT(TimeTheFall(), testing::AllOf(testing::Ge(0.6), testing::Le(1.3))) << length;
    WaitUntilSettled();
    // The hero should travel the blade's length plus one, so a blade of 8 may carry him 7.5 to
    // 10.5.
    EXPECT_NEAR(HeroPlace().x - from, length + 1, 1.5f);
    EXPECT_NEAR(HeroPlace().y, Control::StandingHeight, 0.1f);
  }
}

// The levels contain tabs, which a test name cannot, so the names come from the index.
INSTANTIATE_TEST_SUITE_P(Grounds, FallTest, testing::Values("crack", "crack\theart\tstar\tcat"),
                         [](const auto& info) { return info.index == 0 ? "Open" : "ThroughFigures"; });

TEST_F(BladeTest, CutsEveryCubeThatItSweepsAndGetsThemBackAsNewAfterAReload) {
  StartOn("heart\tstar");
  const auto& pool = *FindComponent<PoolOfCutableCubes>();
  const int total = Progress().TotalCubes();
  // The second round plays with cubes that have been through the pool, so one that came back still
  // cut would show up here.
  for (int round = 0; round < 2; ++round) {
    WalkTo(40);
    SwingAndLand(52);
    const auto standing = std::ranges::count_if(FindComponents<CutableObject>(), [](const auto& cube) {
      // A cube may be left uncut only if it lies beyond where the hero landed.
      EXPECT_TRUE(cube->Cut || cube->Owner().Position().x > HeroPlace().x);
      return !cube->Cut;
    });
    EXPECT_EQ(Progress().CurrentCubes(), total - standing);

    // Some cubes are back in the pool by now, some in flight and some uncut.
    Wait(1.5);
    Reload();
    EXPECT_EQ(Progress().TotalCubes(), total);
    // After a reload just the new level's cubes are out of the pool. A lost cube would make the
    // count too low, and one returned twice too high.
    EXPECT_EQ(pool.FreeCount(), pool._startCount - total);
  }
}

TEST_F(BladeTest, ASecondTapSpinsItAndItsPointDrivesIntoTheGround) {
  StartOn("heart\tstar\tcat");
  Swing(25);
  Wait(0.1);
  Hold(0.05);
  // The blade must be up first, so that the kinematic state awaited next is that of the point in
  // the ground and not an earlier one.
  WaitUntil([] { return Blade().Owner().Position().y > 5; });
  WaitUntil([] { return Blade().Owner().Require<Body>().IsKinematic(); });
  EXPECT_TRUE(Blade().CanDriveIn);
  EXPECT_GT(HeroPlace().y, 10);
  WaitUntilSettled();
  EXPECT_GT(HeroPlace().x, 35);
  EXPECT_FALSE(Hero().HasFailed());
}

TEST_F(BladeTest, BreaksOnDangerAndTheRestFlingsTheHeroOn) {
  StartOn("block\theart");
  WalkTo(XOf("danger") - 15);
  Swing(40);
  Player().RunFrames(2);
  // A length between 10 and 30 means that a blade of 40 has lost a part and kept a part.
  WaitUntil([] { return BladeLength() < 30; });
  EXPECT_GT(BladeLength(), 10);
  WaitUntilSettled();
  // From 15 before the danger a whole blade of 40 would reach 25 past it; the hero must end up
  // farther still.
  EXPECT_GT(HeroPlace().x, XOf("danger") + 25);
  Wait(2);
  EXPECT_FALSE(FindWithTag(tag::GarbageBlade));
}

TEST_F(BladeTest, TheSameSeedAndTouchesGiveTheSamePositions) {
  std::vector<Vec3> runs[2];
  for (auto& positions : runs) {
    // Both rounds need a fresh launch, or the second would begin with the random state left by the
    // first.
    Relaunch();
    StartLevel(3);
    for (const double hold : {0.9, 0.5, 0.04, 1.1}) {
      Hold(hold);
      // The short wait after the hold of 0.5 puts the next touch, of 0.04, into the blade's fall.
      Wait(hold == 0.5 ? 0.1 : 1.6);
      positions.push_back(HeroPlace());
      for (const auto& cube : FindAllWithTag(tag::Cube)) positions.push_back(cube->Position());
    }
  }
  // Exact equality is meant: a tolerance would hide small drifts between runs.
  EXPECT_EQ(runs[0], runs[1]);
}

/// Eight rounds of 25 runs, on gaps, steps, danger and the hammer.
class RandomHoldsTest : public BladeTest, public testing::WithParamInterface<int> {};

TEST_P(RandomHoldsTest, NeverLeaveTheHeroStuck) {
  // The parameter is the seed, so a failing case repeats the same holds and waits.
  Random random(static_cast<std::uint64_t>(GetParam()));
  StartOn(GetParam() % 2 ? "up\tblock\tcrack\tdown\thammer\tbrook" : "crack\thammer\tdown\tup\tblock\tfish");
  // Reload stands in the loop's header, so it also runs after the continue below.
  for (int run = 0; run < 25; ++run, Reload()) {
    SCOPED_TRACE(run);
    for (int press = 0; press < 10 && !Hero().HasFailed() && !Hero()._finished; ++press) {
      // Brief taps are mixed with long holds, and brief waits with long ones, so that touches also
      // come while the blade is moving.
      Hold(random.Range(0, 3) == 0 ? random.Range(0.02f, 0.15f) : random.Range(0.1f, 1.5f));
      Wait(random.Range(0, 3) == 0 ? random.Range(0.02f, 0.3f) : random.Range(0.3f, 2.0f));
    }
    // The hammer may yet knock off a hero who has just landed under it.
    Wait(3);
    WaitUntilSettled(6);
    // Failing and finishing are both proper ends. Otherwise he must stand at his height above the
    // floor and stay put for 0.3 seconds.
    if (Hero().HasFailed() || Hero()._finished) continue;
    const Vec3 standing = HeroPlace();
    Wait(0.3);
    EXPECT_NEAR(standing.y, Hero().FloorY() + Control::StandingHeight, 0.15f);
    EXPECT_LT(Distance(standing, HeroPlace()), 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomHoldsTest, testing::Range(0, 8));

}  // namespace
}  // namespace dorvane
