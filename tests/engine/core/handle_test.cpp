/*
 * Checks that handles notice when their target is gone, and that a CopyScope turns handles copied
 * inside it towards the new copies. An identity is a slot and a generation: slots are used again,
 * and the generation tells a new target from the one that had the slot before.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ThrowsMessage;
using HandleTest = EngineTest;

class Counter {
 public:
  virtual ~Counter() = default;
  virtual int Count() const = 0;
};

/// Counter is not its first base, so a handle to it points inside the object.
struct Target : std::string, Counter, Trackable {
  int Count() const override { return 5; }
};

TEST_F(HandleTest, AHandleTestsFalseOnceItsTargetIsGoneAndThrowsWhenUsed) {
  auto target = std::make_unique<Target>();
  const Handle<Target> handle = *target;
  // Converting the handle to the base must also move the address to the Counter part, which lies
  // behind the string. The static_cast below makes the same move, so the two pointers can be
  // compared.
  const Handle<Counter> counter = handle;
  EXPECT_EQ(counter->Count(), 5);
  EXPECT_EQ(counter.Peek(), static_cast<Counter*>(target.get()));
  target.reset();
  for (const bool alive : {static_cast<bool>(handle), static_cast<bool>(counter)}) EXPECT_FALSE(alive);
  EXPECT_EQ(counter.Peek(), nullptr);
  EXPECT_THAT([&] { counter->Count(); },
              ThrowsMessage<EmptyHandleError>("Used a missing or destroyed Counter"));
  // A handle that was never set throws the same error as one whose target has died.
  EXPECT_THROW(*Handle<Target>(), EmptyHandleError);
}

TEST_F(HandleTest, AFreedSlotIsUsedAgainOnlyUnderANewGeneration) {
  auto first = std::make_unique<Target>();
  const Identity old = first->Id();
  const Handle<Target> toFirst = *first;
  first.reset();
  Target second;
  // Stops the test here if the slot differs, since the checks below would then prove nothing about
  // a slot used twice.
  ASSERT_EQ(second.Id().slot, old.slot) << "the freed slot is the first to be used again";
  EXPECT_NE(second.Id().generation, old.generation);
  EXPECT_EQ(Trackable::WithId(old), nullptr);
  EXPECT_FALSE(toFirst);
  EXPECT_TRUE(Handle<const Target>(second));
}

TEST_F(HandleTest, ACopiedTrackableIsANewThingUnlessACopyScopeIncludesIt) {
  const Target source;
  const Handle<const Target> toSource = source;
  const Target plainCopy = source;
  // Outside a scope the copy has an identity of its own, and handles to the source stay with the
  // source.
  EXPECT_NE(plainCopy.Id(), source.Id());
  EXPECT_EQ(toSource.Peek(), &source);

  // Optionals let the copy and the handle be made inside the scope and still be there after it.
  std::optional<Target> scopedCopy;
  std::optional<Handle<const Target>> toCopy;
  {
    CopyScope scope;
    scope.Include(source);
    toCopy = Handle<const Target>(toSource);
    EXPECT_FALSE(*toCopy) << "it points at the copy before the copy is made";
    // Has to run before the scope closes, as it is there that a copy is tied to the source that
    // was included.
    scopedCopy.emplace(source);
  }
  EXPECT_EQ(toCopy->Peek(), &*scopedCopy);
  EXPECT_EQ(Handle<const Target>(toSource).Peek(), &source)
      << "outside the scope a copy points at the source";
}

// A tree's things are included in the order of the tree, whose slots can come in any order.
TEST_F(HandleTest, ACopyScopeRedirectsEachIncludedThingToItsOwnCopy) {
  std::vector<std::optional<Target>> sources(8);
  for (auto& source : sources) source.emplace();
  // Freed slots are used again from the last freed, so these take slots in falling order.
  for (const std::size_t index : {1, 4, 6}) sources[index].reset();
  // The slots come back as 6, 4, 1: source 1 takes the one that 6 had, source 4 its own and source
  // 6 the one that 1 had. Slots thus no longer rise with the index.
  for (const std::size_t index : {1, 4, 6}) sources[index].emplace();
  const Target outsider;
  const Handle<const Target> toOutsider = outsider;
  std::vector<Handle<const Target>> toSources;
  for (const auto& source : sources) toSources.emplace_back(*source);

  std::vector<Handle<const Target>> toCopies;
  std::vector<std::optional<Target>> copies(sources.size());
  {
    CopyScope scope;
    // A third order, matching neither the index nor the slots, so that pairing things up by
    // position would fail.
    for (const std::size_t index : {6, 0, 4, 7, 1, 3, 5, 2}) scope.Include(*sources[index]);
    // Copies the handles inside the scope while none of the copies exists yet. The handle to the
    // outsider, which is not included, keeps its target.
    toCopies = toSources;
    EXPECT_EQ(Handle<const Target>(toOutsider).Peek(), &outsider);
    for (std::size_t i = 0; i < sources.size(); ++i) copies[i].emplace(*sources[i]);
  }
  for (std::size_t i = 0; i < sources.size(); ++i) EXPECT_EQ(toCopies[i].Peek(), &*copies[i]) << i;
}

}  // namespace
}  // namespace engine
