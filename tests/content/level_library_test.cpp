/*
 * Plants one fault at a time in the level data and checks the message that LevelLibrary throws,
 * then checks how the ids written for a level become pointers to segments, and how the loader
 * hands over compositions by level number. Two tests use the engine's fixture for its resources
 * and frames, while the one on ids works on plain values alone.
 */
#include "content/segments/level_library.h"

#include "engine/storage/resources.h"
#include "support/engine_test.h"

namespace dorvane::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using LevelLibraryTest = EngineTest;

TEST_F(LevelLibraryTest, RefusesFaultyDataNamingTheFileAndEntry) {
  const std::string segment = "GameObstacles/Figure-heart.json";
  const std::string crystal = "GameObstacles/Crystal-Rush-gem.json";
  // Six sound rows, so that a row added after them is level 7, where the rules for crystal levels
  // are expected to apply.
  const std::string sixLevels = "1\t0\theart\n2\t0\tcat\n3\t0\tduck\n4\t0\tstar\n5\t0\tfish\n6\t0\tcone\n";
  // The message need only be a part of the text thrown, so the case with the world "snow" fixes
  // the file and the level and leaves the rest of the wording free.
  const struct {
    std::string file, text, message;
  } cases[] = {
      {"levels.tsv", "1\t0\theart\n2\t0\theart\tnowhere\n",
       "levels.tsv: level 2: no segment has the id \"nowhere\""},
      {"levels.tsv", "1\t0\n", "levels.tsv: level 1: it has no segments"},
      {"levels.tsv", "1\t-1\theart\n", "levels.tsv: level 1: there is no world -1"},
      {"levels.tsv", "1\t0\theart\n2\t6\theart\n", "levels.tsv: level 2: there is no world 6"},
      {"levels.tsv", "1\tsnow\theart\n", "levels.tsv: level 1: "},
      {"levels.tsv", sixLevels + "7\t0\tgem*\tbig\n", "levels.tsv: level 7: a crystal level holds no key"},
      {crystal, R"({"length": 52, "keys": [[20, 5]]})",
       crystal + ": a segment for crystal levels holds no keys"},
      {"figures/heart.txt", "###\n##\n", "figures/heart.txt: line 2: the rows differ in length"},
      {"figures/heart.txt", "#Q#\n", "figures/heart.txt: line 1: 'Q' has no colours"},
      {"figures/heart.txt", "...\n", "figures/heart.txt: the picture has no cubes"},
      {segment, R"({"length": 9, "things": [{"is": "x", "at": 1}]})",
       segment + ": thing 1: there is no kind"},
      {segment, R"({"length": 9, "gap": [5, 12]})", segment + ": the gap does not lie within"},
  };
  for (const auto& c : cases) {
    Relaunch();
    Use<Resources>().Override(c.file, c.text);
    EXPECT_THAT([] { LevelLibrary(); }, ThrowsMessage<MissingAsset>(HasSubstr(c.message)));
  }
}

TEST(LevelComposition, MatchesIdsAsItsKindOfLevelDoes) {
  // Two names end in A1, so the results also show which one wins: &all[1], the later.
  const std::vector<SegmentTemplate> all{{"x-A1", {}}, {"y-z-A1", {}}, {"x-B2", {}}};
  LevelComposition level;
  level._blocksSt = "a1\tB2*\tA1\tC3";

  // Case does not count here, so a1 and A1 find the same segment. The star in B2* marks a key and
  // becomes a space in the id. C3 finds nothing but keeps its place as a null, so the three lists
  // stay in step.
  level.FindBlocks(all);
  EXPECT_THAT(level.Blocks(), ElementsAre(&all[1], &all[2], &all[1], nullptr));
  EXPECT_THAT(level.ExistKey(), ElementsAre(false, true, false, false));
  EXPECT_THAT(level.BlocksId(), ElementsAre("a1", "B2 ", "A1", "C3"));

  // This search does heed case, so a1 now finds nothing while A1 still does. The keys found before
  // are cleared, not set to four times false.
  level.FindBlocksForCrystalRush(all);
  EXPECT_THAT(level.Blocks(), ElementsAre(nullptr, nullptr, &all[1], nullptr));
  EXPECT_TRUE(level.ExistKey().empty());
}

TEST_F(LevelLibraryTest, CompositionsArriveLaterUnlessTheyAreInMemory) {
  auto& loader = Object::Spawn("loader").Add<LevelCompositionLoader>();
  loader.levelCompositions = Use<LevelLibrary>().References();
  // Brings level 1 into memory first, so that the next request mixes a level that is ready with
  // one that is not.
  loader.PreLoad(1, {});
  RunFrames(1);

  LevelLoader::Compositions arrived;
  // Level 3 still has to be loaded, and level 1 is held back with it until the next frame. Asked
  // for as 3, 1, they arrive as 1, 3.
  loader.PreLoad({3, 1}, {loader, [&](const LevelLoader::Compositions& all) { arrived = all; }});
  EXPECT_TRUE(arrived.empty());
  RunFrames(1);
  EXPECT_THAT(arrived, ElementsAre(&loader.Get(1), &loader.Get(3)));
}

}  // namespace
}  // namespace dorvane::content
