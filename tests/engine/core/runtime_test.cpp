/*
 * Tests how modules come into being: Use makes one on the spot if its type opts in, and otherwise
 * throws until Install has put one there.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using RuntimeTest = EngineTest;

// The flag is what lets Use make it; the count kept across two calls shows that both reach one
// object.
struct Leaf {
  static constexpr bool MadeOnFirstUse = true;
  int uses = 0;
};
struct Chosen {
  explicit Chosen(int value = 0) : value(value) {}
  int value;
};

TEST_F(RuntimeTest, OnlyAModuleThatSaysSoIsMadeOnFirstUse) {
  ++Use<Leaf>().uses;
  EXPECT_EQ(Use<Leaf>().uses, 1);
  EXPECT_THAT([] { Use<Chosen>(); }, ThrowsMessage<std::logic_error>("No Chosen is installed"));
  runtime->Install<Chosen>(3);
  EXPECT_EQ(Use<Chosen>().value, 3);
}

TEST_F(RuntimeTest, AModuleIsInstalledOnceAndBeforeAnythingUsesIt) {
  runtime->Install<Chosen>(1);
  EXPECT_THAT([this] { runtime->Install<Chosen>(2); },
              ThrowsMessage<std::logic_error>("Chosen is installed twice"));
  // The refused second install left the first in place, value 1.
  EXPECT_EQ(Use<Chosen>().value, 1);

  // Saves that went to a folder made on first use would be lost without a word.
  Use<Preferences>();
  const TempFolder folder;
  EXPECT_THAT([&] { runtime->Install<DataFolder>(folder.Path()); },
              ThrowsMessage<std::logic_error>(HasSubstr("DataFolder is installed after it was first used")));
}

}  // namespace
}  // namespace engine
