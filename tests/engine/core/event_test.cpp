/*
 * Checks events, callbacks and work posted to the main thread by the lines that listeners write
 * into one list. An Ear is an owner as well as a listener, so destroying or unsubscribing one
 * shows how listeners depend on their owner. Heard() empties the list as it reads it, so a check
 * sees just what was written since the one before.
 */
#include <thread>

#include "engine/core/callback.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Owns listeners, and writes down what it heard.
struct Ear : Trackable {
  explicit Ear(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
  void Hear(int value) { heard.push_back(fmt::format("{} {}", name, value)); }
  // Refers to the fixture's list, so what an Ear has written stays when the Ear is destroyed.
  std::vector<std::string>& heard;
  std::string name;
};

class EventTest : public EngineTest {
 protected:
  std::unique_ptr<Ear> NewEar(std::string name) { return std::make_unique<Ear>(heard, std::move(name)); }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  Event<int> event;
};

TEST_F(EventTest, ListenersAreCalledInTheOrderAddedAndOneThatThrowsStopsNoOther) {
  const auto a = NewEar("a"), b = NewEar("b");
  event.Subscribe(*a, &Ear::Hear);
  // Stands between two listeners that work, so "b 1" after "a 1" shows that the raise went on past
  // the error. Two raises leave two errors.
  event.Subscribe(*b, [](int) { throw std::runtime_error("broken"); });
  event.Bind(*b, &Ear::Hear);
  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(Heard(), ElementsAre("a 1", "b 1", "a 2", "b 2"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken", "broken"));
}

TEST_F(EventTest, OneAddedDuringARaiseHearsTheNextAndOneRemovedOrDestroyedIsSkippedAtOnce) {
  const auto adder = NewEar("adder"), removed = NewEar("removed"), byId = NewEar("by id");
  auto late = NewEar("late");
  std::unique_ptr<Ear> gone = NewEar("gone");
  // Makes its changes while the raise is under way, with the listeners of removed and gone still
  // to come. The test for 1 keeps late from being subscribed a second time by the next raise.
  event.Subscribe(*adder, [&](int value) {
    adder->Hear(value);
    if (value == 1) event.Subscribe(*late, &Ear::Hear);
    event.Unsubscribe(*removed);
    gone.reset();
  });
  event.Subscribe(*removed, &Ear::Hear);
  // Uses only the fixture's list and not its owner, so a wrong call after the owner is gone would
  // show as "freed 1" instead of touching freed memory.
  event.Subscribe(*gone, [&](int value) { heard.push_back(fmt::format("freed {}", value)); });
  const Subscription subscription = event.Subscribe(*byId, &Ear::Hear);
  event.Raise(1);
  EXPECT_THAT(Heard(), ElementsAre("adder 1", "by id 1"));
  // Removes the one listener that this subscription stands for, where passing an owner removes
  // what that owner has subscribed.
  event.Unsubscribe(subscription);
  event.Raise(2);
  EXPECT_THAT(Heard(), ElementsAre("adder 2", "late 2"));
  late.reset();
  EXPECT_TRUE(event.HasListeners());
  event.Unsubscribe(*adder);
  EXPECT_FALSE(event.HasListeners()) << "a listener whose owner has gone counts for nothing";
}

TEST_F(EventTest, AnEventMayBeDestroyedByItsOwnListener) {
  auto doomed = std::make_unique<Event<int>>();
  const auto first = NewEar("first"), second = NewEar("second");
  doomed->Subscribe(*first, [&](int value) {
    first->Hear(value);
    // Destroys the event in the middle of its own raise. The second listener must still be called,
    // so the raise cannot rely on the event object from here on.
    doomed.reset();
  });
  doomed->Subscribe(*second, &Ear::Hear);
  doomed->Raise(7);
  EXPECT_THAT(Heard(), ElementsAre("first 7", "second 7"));
}

TEST_F(EventTest, ACopyKeepsWhatWasBoundAndUnsubscribingKeepsItToo) {
  const auto owner = NewEar("owner");
  event.Bind(*owner, &Ear::Hear);
  event.Subscribe(*owner, [&](int value) { heard.push_back(fmt::format("subscribed {}", value)); });
  // The copy takes along the bound listener but not the subscribed one, which would have written
  // "subscribed 1". On the original, Unsubscribe() and UnsubscribeAll() likewise leave the bound
  // one, hence "owner 2" and "owner 3".
  const Event<int> copy = event;
  copy.Raise(1);
  event.Unsubscribe(*owner);
  event.Raise(2);
  event.UnsubscribeAll();
  event.Raise(3);
  EXPECT_THAT(Heard(), ElementsAre("owner 1", "owner 2", "owner 3"));
}

TEST_F(EventTest, ACallbackDoesNothingOnceItsOwnerHasGoneAndItsErrorGoesNoFurther) {
  auto owner = NewEar("owner");
  const Callback<int> hear(*owner, [&](int value) { owner->Hear(value); });
  const Callback<> fail(*owner, [] { throw std::runtime_error("broken"); });
  auto whileAlive = WhileAlive(*owner, [&] { owner->Hear(0); });
  hear(1);
  whileAlive();
  fail();
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
  // After this the lambdas above would reach through a null pointer, so the calls below are valid
  // only because the callbacks check their owner first.
  owner.reset();
  EXPECT_FALSE(hear);
  hear(2);
  whileAlive();
  fail();
  EXPECT_THAT(Heard(), ElementsAre("owner 1", "owner 0"));
  EXPECT_FALSE(Callback<>());
}

TEST_F(EventTest, WorkPostedToTheMainThreadRunsNextFrameAndAnErrorEndsOnlyItsOwn) {
  // The thread is joined before the check, so both pieces of work are already posted, and the
  // empty list shows that they wait for a frame. The one that throws comes first, to show that the
  // other still runs.
  std::thread([&] {
    runtime->Main().Post([] { throw std::runtime_error("broken"); });
    runtime->Main().Post([&] { heard.emplace_back("posted"); });
  }).join();
  EXPECT_THAT(Heard(), testing::IsEmpty());
  RunFrames(1);
  EXPECT_THAT(Heard(), ElementsAre("posted"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

}  // namespace
}  // namespace engine
