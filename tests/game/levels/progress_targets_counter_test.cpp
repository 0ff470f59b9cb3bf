/*
 * Plays one saved game through a list of levels with a new counter for each, and checks the
 * sprint, the place in it, its length and the start events raised so far. The tally of starts runs
 * on from row to row, so the order of the rows matters.
 */
#include "game/levels/progress_targets_counter.h"

#include "engine/storage/preferences.h"
#include "game/progress/base_game_wrapper.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

using SprintsTest = EngineTest;

TEST_F(SprintsTest, FollowTheLevelAndRepeatTheLastLengthForEver) {
  // Lengths 3, 5 and 7 make sprints begin at levels 1, 4 and 9, then every 7 levels: 16, 23, 30.
  // For level 710, 701 levels past 9 are 100 sprints and 1 level, hence sprint 102, position 1.
  // Sprints after the third have no start event, so the tally stays at 3.
  const struct {
    int level, sprint, position, length, starts;
  } cases[] = {{1, 0, 0, 3, 1},  {3, 0, 2, 3, 1},  {4, 1, 0, 5, 2},     {9, 2, 0, 7, 3}, {16, 3, 0, 7, 3},
               {24, 4, 1, 7, 3}, {30, 5, 0, 7, 3}, {710, 102, 1, 7, 3}, {5, 1, 1, 5, 3}};
  int starts = 0;
  for (const auto& expected : cases) {
    Use<Preferences>().SetInt("Level", expected.level);
    const Object& object = Object::Spawn("SprintsProgress", {}, [&](Object& fresh) {
      fresh.Add<BaseGameWrapper>();
      auto& counter = fresh.Add<ProgressTargetsCounter>();
      counter._sprintLong = {3, 5, 7};
      counter._sprintsStartEvents.resize(3);
      for (Event<>& start : counter._sprintsStartEvents) start.Subscribe(counter, [&] { ++starts; });
    });
    const auto& counter = object.Require<ProgressTargetsCounter>();
    SCOPED_TRACE(expected.level);
    EXPECT_EQ(Use<Preferences>().GetInt("Sprint"), expected.sprint);
    EXPECT_EQ(counter.CurrentLevelInSprint(), expected.position);
    EXPECT_EQ(counter.LevelsInSprint(), expected.length);
    EXPECT_EQ(starts, expected.starts);
  }
}

}  // namespace
}  // namespace dorvane
