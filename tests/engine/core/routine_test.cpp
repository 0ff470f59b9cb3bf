/*
 * Starts coroutines on owners, runs frames and checks when they resume, when they stop and when
 * they let go of what they hold. Those that do work raise count, while the ones that hold
 * something keep a shared_ptr as their argument: its use_count is 2 while test and routine both
 * have it, and 1 once the routine is gone. A RoutineHandle tests false when its routine has ended.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

class RoutineTest : public EngineTest {
 protected:
  // Takes the wait by value, because the coroutine lives on after the call that made it and waits
  // on it again in each round.
  Routine Count(Wait wait) {
    for (;;) {
      co_await wait;
      ++count;
    }
  }
  // Stops itself while it is running, which takes effect only at the next wait: the first count is
  // reached and the second is not.
  Routine StopSelf() {
    co_await NextFrame();
    started.Stop();
    ++count;
    co_await NextFrame();
    ++count;
  }
  Routine Once() {
    co_await NextFrame();
    ++count;
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }
  // Even without a name, the parameter is kept in the coroutine's own state, so the pointer is
  // released just when that state is destroyed.
  static Routine Hold(std::shared_ptr<int> /*held*/) {
    for (;;) co_await Seconds(100);
  }
  static Routine HoldFor(std::shared_ptr<int> /*held*/, int frames) { co_await Frames(frames); }
  /// Stops other routines when the last routine that holds it goes.
  struct StopsAsItGoes {
    std::vector<RoutineHandle> others;
    ~StopsAsItGoes() {
      for (const RoutineHandle& other : others) other.Stop();
    }
  };
  static Routine HoldUntilGone(std::shared_ptr<StopsAsItGoes> /*guard*/) {
    for (;;) co_await Seconds(100);
  }
  // Waits on another routine that throws. The error must end this one too, so the last count is
  // never reached.
  Routine Nest() {
    co_await Until([this] { return count > 0; });
    ++count;
    co_await Fail();
    ++count;
  }

  Component& owner = Object::Spawn("owner").Add<Component>();
  RoutineHandle started;
  int count = 0;
};

TEST_F(RoutineTest, EachWaitKeepsItsPace) {
  // Frames come 60 to the second and physics steps 50. Seconds(0.01) is shorter than a frame but
  // still ends no more than once in each, hence 60. With game time paused, physics steps and game
  // seconds stand still, while waits on frames and real seconds keep their pace.
  const struct {
    Wait wait;
    int inASecond, inAPausedSecond;
  } cases[] = {{NextFrame(), 60, 60},   {Frames(3), 20, 20},    {EndOfFrame(), 60, 60},
               {PhysicsStep(), 50, 0},  {Seconds(0.01), 60, 0}, {Seconds(0.25f), 4, 0},
               {RealSeconds(0.5), 2, 2}};
  for (const auto& c : cases) {
    owner.StartRoutine(Count(c.wait));
    // The paused second follows with the same routine, so its wait must also cope with a time
    // scale that changes under way.
    for (const bool paused : {false, true}) {
      count = 0;
      Use<Clock>().SetTimeScale(paused ? 0 : 1);
      RunSeconds(1);
      EXPECT_EQ(count, paused ? c.inAPausedSecond : c.inASecond) << &c - cases;
    }
    owner.StopAllRoutines();
  }
}

TEST_F(RoutineTest, ThoseDueTogetherResumeInTheOrderTheyWereStarted) {
  // Each waits on another clock, and those started later began their waits later.
  std::vector<std::pair<std::int64_t, char>> resumed;
  const auto note = [&](char name) { resumed.emplace_back(Use<Clock>().Frame(), name); };
  RunFrames(1);
  const std::int64_t first = Use<Clock>().Frame();
  owner.After(RealSeconds(0.5), [&] { note('a'); });
  RunFrames(10);
  owner.After(Seconds(1 / 3.0), [&] { note('b'); });
  owner.After(Frames(20), [&] { note('c'); });
  owner.After(Seconds(0.1), [&] { note('d'); });
  RunFrames(19);
  owner.After(NextFrame(), [&] { note('e'); });
  // Even a wait of no time at all lasts until the next frame.
  owner.After(Seconds(0), [&] { note('f'); });
  RunFrames(2);
  // Waits begun at frames 0, 10 and 29 from first all end at 30: a takes half a second or 30
  // frames, b and c take 20, e and f take 1. Only d, with 0.1 seconds or 6 frames from frame 10,
  // is due earlier, at 16.
  const std::int64_t due = first + 30;
  EXPECT_THAT(resumed, testing::ElementsAre(testing::Pair(first + 16, 'd'), testing::Pair(due, 'a'),
                                            testing::Pair(due, 'b'), testing::Pair(due, 'c'),
                                            testing::Pair(due, 'e'), testing::Pair(due, 'f')));
}

TEST_F(RoutineTest, AWaitEndsOnTimeThoughShorterOnesKeepEndingBeforeIt) {
  const struct {
    Wait shorter, longer;
    int frames;
  } cases[] = {
      {NextFrame(), Seconds(0.5), 30}, {NextFrame(), Frames(5), 5}, {Seconds(0.05), RealSeconds(0.5), 30}};
  for (const auto& c : cases) {
    owner.StartRoutine(Count(c.shorter));
    const std::int64_t begun = Use<Clock>().Frame();
    std::int64_t ended = 0;
    owner.After(c.longer, [&] { ended = Use<Clock>().Frame(); });
    // Runs two frames longer than needed, so that a wait ending late shows the frame it ended in
    // and not 0.
    RunFrames(c.frames + 2);
    EXPECT_EQ(ended, begun + c.frames) << &c - cases;
    owner.StopAllRoutines();
  }
}

TEST_F(RoutineTest, StopsWithItsObjectButNotWithItsComponent) {
  started = owner.StartRoutine(Count(NextFrame()));
  // Disabling the component leaves the routine running, and it counts to 2. Turning the object off
  // ends it, even though the object is turned on again at once, so the next two frames add
  // nothing.
  owner.SetEnabled(false);
  RunFrames(2);
  owner.Owner().SetActive(false).SetActive(true);
  RunFrames(2);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(started);
}

TEST_F(RoutineTest, StopsWhenItsObjectOrItsPlainOwnerIsDestroyed) {
  started = owner.StartRoutine(Count(NextFrame()));
  owner.Owner().Destroy();
  RunFrames(3);
  EXPECT_EQ(count, 1) << "destruction waits for the end of the frame";
  EXPECT_FALSE(started);

  // An owner that is no component: its routine counts once more, to 2, and ends when the owner is
  // destroyed.
  auto plain = std::make_unique<RoutineOwner>();
  started = plain->StartRoutine(Count(NextFrame()));
  RunFrames(1);
  plain.reset();
  RunFrames(2);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(started);
}

TEST_F(RoutineTest, AnEndedRoutineLetsGoOfWhatItHoldsAtTheEndOfAFrame) {
  // A destroyed object goes at the very end of its frame, after the routines have been looked at.
  const struct {
    std::function<void(Component&, const RoutineHandle&)> end;
    int frames;
  } cases[] = {
      {[](Component& holder, const RoutineHandle&) { holder.StopAllRoutines(); }, 1},
      {[](Component&, const RoutineHandle& routine) { routine.Stop(); }, 1},
      {[](Component& holder, const RoutineHandle&) { holder.Owner().SetActive(false); }, 1},
      {[](Component& holder, const RoutineHandle&) { holder.Owner().Destroy(); }, 2},
  };
  for (const auto& c : cases) {
    Component& holder = Object::Spawn("holder").Add<Component>();
    const auto held = std::make_shared<int>();
    const RoutineHandle routine = holder.StartRoutine(Hold(held));
    RunFrames(2);
    ASSERT_EQ(held.use_count(), 2);
    c.end(holder, routine);
    RunFrames(c.frames);
    EXPECT_EQ(held.use_count(), 1) << &c - cases;
  }
}

TEST_F(RoutineTest, OnlyTheRoutinesThatEndLetGoOfWhatTheyHold) {
  // In turn: one that runs on, one that ends by itself and one that is stopped, each ending a frame later
  // than the one before, so that those let go of lie among those that run on.
  enum Kind { RunsOn, EndsItself, IsStopped };
  std::vector<std::shared_ptr<int>> held;
  std::vector<RoutineHandle> routines;
  for (int i = 0; i < 12; ++i) {
    held.push_back(std::make_shared<int>());
    // With i / 3 going from 0 to 3, routines 1, 4, 7 and 10 end by themselves after 1, 2, 3 and 4
    // frames.
    routines.push_back(
        owner.StartRoutine(i % 3 == EndsItself ? HoldFor(held.back(), 1 + i / 3) : Hold(held.back())));
  }
  for (int frame = 0; frame < 5; ++frame) {
    for (int i = IsStopped; i < 12; i += 3) {
      // Stops routines 2, 5, 8 and 11 before frames 0, 1, 2 and 3, one in each. The fifth frame
      // stops none and gives the last ones time to go.
      if (i / 3 == frame) routines[static_cast<std::size_t>(i)].Stop();
    }
    RunFrames(1);
  }
  for (std::size_t i = 0; i < held.size(); ++i) {
    const bool runsOn = i % 3 == RunsOn;
    EXPECT_EQ(static_cast<bool>(routines[i]), runsOn) << i;
    EXPECT_EQ(held[i].use_count(), runsOn ? 2 : 1) << i;
  }
}

TEST_F(RoutineTest, ARoutineThatStopsOthersAsItGoesLetsThemGoToo) {
  // It goes when its owner stops its routines, and as it goes stops a later one of the same owner, which
  // goes with it, and one of another owner, which would have run on; between them runs one that goes on.
  Component& other = Object::Spawn("other").Add<Component>();
  auto guard = std::make_shared<StopsAsItGoes>();
  const auto runsOn = std::make_shared<int>(), sameOwner = std::make_shared<int>(),
             otherOwner = std::make_shared<int>();
  owner.StartRoutine(HoldUntilGone(guard));
  const RoutineHandle running = other.StartRoutine(Hold(runsOn));
  // Filled in only after the guard's routine has started, so both of these come later in the
  // order. The routine held by running was started between them and must be passed over.
  guard->others = {owner.StartRoutine(Hold(sameOwner)), other.StartRoutine(Hold(otherOwner))};
  // Leaves the routine with the last pointer to the guard, so the guard's destructor runs just
  // when that routine is let go.
  guard.reset();
  RunFrames(1);
  owner.StopAllRoutines();
  RunFrames(3);
  EXPECT_TRUE(running);
  EXPECT_EQ(runsOn.use_count(), 2);
  EXPECT_EQ(sameOwner.use_count(), 1);
  EXPECT_EQ(otherOwner.use_count(), 1);
}

TEST_F(RoutineTest, AnEndedRoutinesHandleStaysFalseWhenTheNextTakesItsRoom) {
  const RoutineHandle ended = owner.StartRoutine(Once());
  RunFrames(2);
  // The first routine has ended and counted once, so its room is free for the one started next.
  ASSERT_FALSE(ended);
  started = owner.StartRoutine(Once());
  EXPECT_FALSE(ended);
  ended.Stop();
  EXPECT_TRUE(started);
  RunFrames(1);
  EXPECT_EQ(count, 2) << "stopping the old handle left the new routine running";
}

TEST_F(RoutineTest, OneThatStopsItselfRunsToItsNextWait) {
  started = owner.StartRoutine(StopSelf());
  RunFrames(4);
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndThoseWaitingOnIt) {
  started = owner.StartRoutine(Nest());
  RunFrames(3);
  // Checks that nothing has been counted yet and, in the same step, raises count to let the wait
  // in Nest() end.
  EXPECT_EQ(count++, 0);
  RunFrames(4);
  // One from the line above and one from Nest() itself; 3 would mean that it ran on past the
  // error. The error is reported once, though it ends two routines.
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(started);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken"));
}

}  // namespace
}  // namespace engine
