// Every level is won, and every segment measured, by playing. The figures are printed, a line for each.
#include <set>

#include "content/segments/level_library.h"
#include "engine/storage/resources.h"
#include "game/cutting/cutable_object.h"
#include "game/levels/map_builder.h"
#include "support/level_test.h"

namespace dorvane {
namespace {

constexpr int LastLevel = 119;

/// Whether each segment between the start and the finish is one for a crystal rush, or each is not.
testing::AssertionResult IsLaidAsACrystalRush(bool crystal) {
  const auto& blocks = FindComponent<MapBuilder>()->Blocks();
  for (std::size_t i = 1; i + 1 < blocks.size(); ++i) {
    if (blocks[i]->Owner().Name().starts_with("Crystal-Rush-") != crystal)
      return testing::AssertionFailure() << "it has " << blocks[i]->Owner().Name();
  }
  return testing::AssertionSuccess();
}

class EveryLevelTest : public LevelTest, public testing::WithParamInterface<int> {
 protected:
  /// A drawn level is reached from the one before, as a player reaches it.
  void Reach(int level) {
    if (level <= LastLevel) return StartLevel(level);
    StartLevel(level - 1);
    Prefs().SetInt("Level", level);
    Reload();
  }
};

TEST_P(EveryLevelTest, IsWonWithThreeStarsInGoodTime) {
  Reach(GetParam());
  EXPECT_TRUE(IsLaidAsACrystalRush(MapBuilder::CheckCrystalLevelIndex(GetParam())));
  const drive::PlayResult result = Autoplay();
  ASSERT_TRUE(result.won);
  EXPECT_THAT(TakeEvents(), testing::Contains(testing::StartsWith("Level Finished")).Times(1));
  fmt::print("level {}: {:.1f} s, {} presses\n", GetParam(), result.seconds, result.holds.size());
  EXPECT_EQ(Prefs().GetInt("ResultLevelStars"), 3);
  EXPECT_THAT(result.seconds, testing::AllOf(testing::Ge(15), testing::Le(45)));
}

INSTANTIATE_TEST_SUITE_P(Scripted, EveryLevelTest, testing::Range(1, LastLevel + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Drawn, EveryLevelTest, testing::Values(120, 121, 126, 133, 500),
                         testing::PrintToStringParamName());

using LevelTableTest = LevelTest;

TEST_F(LevelTableTest, PastTheTableEverySeventhLevelAndOnlyItIsACrystalRushThoughItIsPlayedAgain) {
  StartLevel(LastLevel);
  for (const int level : {120, 125, 125, 126, 126, 127, 140}) {
    Prefs().SetInt("Level", level);
    Reload();
    EXPECT_TRUE(IsLaidAsACrystalRush(level % 7 == 0)) << "level " << level;
  }
}

TEST_F(LevelTableTest, HasNoRepeatsAndLeavesNoSegmentOut) {
  const auto& library = Use<content::LevelLibrary>();
  ASSERT_EQ(library.Levels().size(), LastLevel);
  std::set<std::vector<const SegmentTemplate*>> rows;
  std::set<const SegmentTemplate*> used;
  for (const LevelComposition& level : library.Levels()) {
    EXPECT_TRUE(rows.insert(level.Blocks()).second) << level._blocksSt;
    used.insert(level.Blocks().begin(), level.Blocks().end());
  }
  for (const SegmentTemplate& segment : library.Segments())
    EXPECT_TRUE(used.contains(&segment)) << segment.name;
}

std::vector<std::string> SegmentIds() {
  std::vector<std::string> ids;
  for (const std::string& file : Resources().List("GameObstacles")) {
    ids.push_back(SplitAt('-', std::filesystem::path(file).stem().string()).back());
  }
  return ids;
}

/// The segment is played with a gap after it, the least forgiving of neighbours.
class EverySegmentTest : public LevelTest, public testing::WithParamInterface<std::string> {
 protected:
  static constexpr float GrowthPerSecond = 50;

  static const MapSegment& Segment() { return *FindComponent<MapBuilder>()->Blocks().at(1); }
  static bool IsPast() { return HeroPlace().x > Segment().EndPos->Position().x; }

  static int CubesStanding() {
    return static_cast<int>(Segment().Owner().GetAllInChildren<CutableObject>().size());
  }

  /// Plays the first `swings` swings afresh, and gives the length planned for the next.
  std::optional<float> Replay(int swings) {
    Reload();
    drive::Autoplayer player(Player());
    for (;; --swings) {
      const std::optional<float> length = player.WaitForSwing();
      if (swings == 0 || !length) return IsPast() ? std::nullopt : length;
      player.Swing(*length);
      Player().RunFrames(2);
    }
  }

  /// Whether the hero, having swung, can stand where he lands for as long as any obstacle takes to strike.
  bool IsSafe(int swing, float length) {
    Replay(swing);
    SwingAndLand(length);
    Wait(2.8);
    return !Hero().HasFailed();
  }

  /// The span of safe holds round the planned one, in seconds, as far as `enough`.
  float SafeSpan(int swing, float planned, float enough) {
    constexpr float Probe = 2, Shortest = 6;
    float low = planned, high = planned;
    const auto span = [&] { return (high - low) / GrowthPerSecond; };
    while (span() < enough && low - Probe >= Shortest && IsSafe(swing, low - Probe)) low -= Probe;
    while (span() < enough && IsSafe(swing, high + Probe)) high += Probe;
    return span();
  }

  static bool ComesInFirstTenLevels(const std::string& id) {
    const content::LevelLibrary library;
    return std::ranges::any_of(std::span(library.Levels()).first(10), [&](const LevelComposition& level) {
      return std::ranges::any_of(level.Blocks(),
                                 [&](const auto* segment) { return segment->name.ends_with("-" + id); });
    });
  }

  /// Whether anything in it can lose the level.
  static bool IsRisky() {
    const std::string& name = Segment().Owner().Name();
    return Segment().MeshEndPos || name.starts_with("Danger");
  }
};

TEST_P(EverySegmentTest, IsFairToAHandAndGivesItsCubesOnlyToOneWhoTries) {
  constexpr float Generous = 0.32f, ThirdStar = 0.9f;
  const float fair = ComesInFirstTenLevels(GetParam()) ? 0.3f : 0.16f;
  StartOn(GetParam() + "\tbrook");
  const int cubes = CubesStanding();
  const auto shareCut = [&] { return 1 - static_cast<float>(CubesStanding()) / static_cast<float>(cubes); };

  std::vector<float> plan;
  while (const auto length = Replay(static_cast<int>(plan.size()))) plan.push_back(*length);
  ASSERT_FALSE(Hero().HasFailed());
  if (cubes > 0) {
    EXPECT_GE(shareCut(), ThirdStar);
    fmt::print("segment {}: {:.0f} % cut with care\n", GetParam(), shareCut() * 100);
  }

  if (IsRisky()) {
    float narrowest = Generous;
    for (int swing = 0; const float length : plan)
      narrowest = std::min(narrowest, SafeSpan(swing++, length, Generous));
    fmt::print("segment {}: safe span {:.2f} s\n", GetParam(), narrowest);
    EXPECT_GE(narrowest + 0.001f, fair);
  } else if (Segment().Owner().Name().starts_with("Figure")) {
    Reload();
    while (!IsPast()) SwingAndLand(10);
    fmt::print("segment {}: {:.0f} % cut with taps\n", GetParam(), shareCut() * 100);
    EXPECT_LT(shareCut(), ThirdStar);
  }
}

INSTANTIATE_TEST_SUITE_P(Segments, EverySegmentTest, testing::ValuesIn(SegmentIds()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace dorvane
