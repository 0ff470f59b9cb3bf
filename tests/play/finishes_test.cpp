/*
 * Plays the finishes of a table from shortly before their line to the payout, and checks the
 * reward shown, the events sent and where the hero ends up. The fixture overrides the level table
 * so that the wanted finish comes at the end of the started level, lets the autoplayer play with a
 * given ambition, and then reads the outcome from the events. The parameterised tests run for
 * every row of the table. The others look at single finishes, at the rules that choose a finish
 * for a level, and at the sound clips.
 */
#include <regex>
#include <set>

#include "content/finishes/finish_kit.h"
#include "content/finishes/finishes.h"
#include "content/models/ground.h"
#include "content/sounds/finish_sounds.h"
#include "engine/render/camera.h"
#include "engine/storage/resources.h"
#include "game/finishes/sledgehammer_finish.h"
#include "game/levels/game_manager.h"
#include "support/clean_clip.h"
#include "support/level_test.h"

namespace dorvane {
namespace {

struct Finish {
  const char* name;
  /// The first level that it ends.
  int level;
  /// For the weakest, a middling and the best input.
  std::array<int, 3> rewards;
  /// For a sum that depends on just how the blade tumbles.
  int giveOrTake = 0;
};

// Each name has to match what follows "Finish-" in the name of the segment, which StartBefore()
// checks. A row without a tolerance gets 0, so its rewards must be met exactly.
constexpr Finish Finishes[] = {
    {"sledgehammer", 3, {30, 75, 200}}, {"rocket", 5, {30, 50, 200}},  {"gloves", 6, {30, 100, 200}},
    {"height", 8, {30, 50, 200}},       {"wheel", 9, {30, 100, 200}},  {"ball", 10, {30, 75, 200}},
    {"throwing", 11, {30, 50, 200}},    {"ferris", 13, {30, 75, 200}}, {"abyss", 15, {30, 120, 200}, 30},
    {"platforms", 22, {200, 250, 300}}, {"drum", 25, {30, 75, 200}},
};

class FinishTest : public LevelTest {
 protected:
  // Writes one row for each level up to the one after the finish. For the rocket at level 5 these
  // are rows 1 to 6. Every seventh level gets "gem" in place of the given road, which touches no
  // level under test, since none in the table is divisible by 7.
  void StartBefore(const Finish& finish, std::string_view road = "apple") {
    std::string levels;
    for (int level = 1; level <= finish.level + 1; ++level)
      levels += fmt::format("{}\t0\t{}\n", level, level % 7 ? road : "gem");
    Use<Resources>().Override("levels.tsv", levels);
    StartLevel(finish.level);
    // A failed assertion leaves only this method; the calling test goes on.
    ASSERT_EQ(Segment().Name(), fmt::format("Finish-{}", finish.name));
  }
  static Object& Segment() { return FindComponent<MapBuilder>()->FinishBlock->Owner(); }
  // The segment opens with the run-up, so the line lies that far past the segment's own place.
  static float Line() { return Segment().Position().x + content::RunUp; }

  static bool HasEnded() { return FindComponent<GameManager>()->IsWon() || Hero().HasFailed(); }

  void PlayToTheEnd(float ambition) {
    drive::Autoplayer player(Player());
    player.SetAmbition(ambition);
    // The limit is on the game's clock, 60 s from this call, so a finish that gets stuck fails the
    // test and does not hang it.
    const double deadline = Use<Clock>().Time() + 60;
    while (!HasEnded()) {
      ASSERT_LT(Use<Clock>().Time(), deadline) << "The level does not end";
      player.Act();
    }
  }

  /// "Level Finished" as its reward and "Level Failed" as -1, once any straggler has had time to come.
  std::vector<int> Endings() {
    Wait(4);
    // Wins and failures share one list in the order in which they came, so a level that ends twice
    // shows as two entries.
    std::vector<int> endings;
    const std::regex won("^Level Finished:.*result='(\\d+)'");
    for (const std::string& event : TakeEvents()) {
      // From an event with result='75' the list gets 75.
      if (std::smatch match; std::regex_search(event, match, won)) endings.push_back(std::stoi(match[1]));
      if (event.starts_with("Level Failed")) endings.push_back(-1);
    }
    return endings;
  }

  /// The tag over the hero, or else the sign nearest to what has landed.
  static const WorldText& ShownReward() {
    if (const auto tag = FindObject("PrizeTag")) return *tag->GetInChildren<WorldText>();
    const auto ball = FindObject("Ball");
    const Vec3 landed = ball ? ball->Position() : HeroPlace();
    // Signs are compared by the place of their parent. The segment must hold at least one, because
    // the minimum of an empty range is undefined.
    return *std::ranges::min(Segment().GetAllInChildren<WorldText>(), {}, [&](const auto& sign) {
      return Distance(sign->Owner().Parent()->Position(), landed);
    });
  }

  static bool IsInView(Vec3 place) {
    const Vec2 screen = Interface::ScreenSize();
    const auto pixel = Camera::Main()->ToPixels(place, screen);
    // A place for which the camera gives no pixel counts as out of view.
    return pixel && Rect{0, 0, screen.x, screen.y}.Contains(*pixel);
  }
};

class EveryFinishTest : public FinishTest, public testing::WithParamInterface<Finish> {};

TEST_P(EveryFinishTest, PaysOnceWhatItShowsAndMoreForBetterPlay) {
  for (std::size_t input = 0; input < 3; ++input, Relaunch()) {
    SCOPED_TRACE(testing::Message() << "input " << input);
    StartBefore(GetParam());
    WalkTo(Line() - 20);
    // Inputs 0, 1 and 2 become ambitions 0, 0.5 and 1, in the order of the rewards: 30, 50 and 200
    // for the rocket.
    PlayToTheEnd(static_cast<float>(input) / 2);
    // Read before Endings() lets four more seconds pass. The one event must then carry this very
    // number, even where the table allows some give or take.
    const int shown = std::stoi(ShownReward().Text());
    EXPECT_NEAR(shown, GetParam().rewards[input], GetParam().giveOrTake);
    EXPECT_TRUE(IsInView(ShownReward().Owner().Position()));
    EXPECT_TRUE(IsInView(HeroPlace()));
    EXPECT_THAT(Endings(), testing::ElementsAre(shown));
  }
}

TEST_P(EveryFinishTest, EndsHoweverTheHeroArrives) {
  // The hero swings by "length" from "before" ahead of the line. Just after the swing begins,
  // "spins" adds a very short touch and "keepsHolding" a hold of three seconds.
  struct Arrival {
    float before, length;
    bool spins, keepsHolding;
  };
  for (const Arrival arrival : {Arrival{4, 6, false, false},
                                {4, 69, false, false},
                                {60, 69, false, true},
                                {4, 14, true, false},
                                {22, 60, true, false}}) {
    SCOPED_TRACE(testing::Message() << arrival.length << " from " << arrival.before << " before the line");
    // As low as a road goes, with the fail zone close below.
    StartBefore(GetParam(), "down\tdown\tdown\tdown\tapple\tapple\tapple");
    for (drive::Autoplayer player(Player()); Hero().FloorY() > -23 && !Hero().HasFailed();) player.Act();
    WaitUntilSettled();
    WalkTo(Line() - arrival.before);
    Swing(arrival.length);
    Wait(0.1);
    if (arrival.spins) Hold(0.05);
    if (arrival.keepsHolding) Hold(3);
    // Whatever the arrival was, the rest is played with the weakest input and must bring exactly
    // one win. A failure would stand in the list as -1 and not pass for more than 0.
    PlayToTheEnd(0);
    EXPECT_THAT(Endings(), testing::ElementsAre(testing::Gt(0)));
    Relaunch();
  }
}

TEST_P(EveryFinishTest, EndsOnceUnderRandomTouches) {
  for (int seed = 0; seed < 2; ++seed, Relaunch()) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    StartBefore(GetParam());
    // Fixed seeds, so a run that fails can be repeated touch for touch.
    Random random(static_cast<std::uint64_t>(seed));
    WalkTo(Line() - random.Range(4.f, 60.f));
    for (int touches = 0; !HasEnded(); ++touches) {
      ASSERT_LT(touches, 100) << "The level does not end";
      Hold(random.Range(0, 3) == 0 ? 0.04f : random.Range(0.1f, 1.5f));
      Wait(random.Range(0, 3) == 0 ? 0.1f : random.Range(0.2f, 2.f));
    }
    // A failure is as good as a win here; what matters is that one ending comes and no second one
    // follows.
    EXPECT_THAT(Endings(), testing::SizeIs(1));
  }
}

// The finish's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, EveryFinishTest, testing::ValuesIn(Finishes),
                         [](const auto& test) { return test.param.name; });

TEST_F(FinishTest, AStrikeThatPassesNoBoxOpensTheLowest) {
  StartBefore(Finishes[0]);
  const auto tower = FindComponent<SledgehammerFinish>();
  // With the boxes in reverse order the strike finds none that it has passed, and the lowest prize
  // of 30 must still be paid.
  std::ranges::reverse(tower->_boxes);
  tower->OpenClosestBox();
  EXPECT_THAT(Endings(), testing::ElementsAre(30));
}

TEST_F(FinishTest, AGloveKnocksTheHeroDownOntoTheRoadWhereHeStaysForThePrizeAndTheWin) {
  for (const float ambition : {0.f, 0.5f, 1.f}) {
    SCOPED_TRACE(testing::Message() << "ambition " << ambition);
    StartBefore(Finishes[2]);
    WalkTo(Line() - 20);
    const Vec3 start = HeroPlace();
    PlayToTheEnd(ambition);
    // The level counts as ended while the hero may still be in the air. He is therefore followed
    // for 150 frames, 2.5 s, and the extremes are kept, as a look at the end alone would miss a
    // dip below the road on the way.
    float lowest = HeroPlace().y, widest = 0;
    for (int frame = 0; frame < 150; ++frame) {
      Wait(1 / 60.0);
      lowest = std::min(lowest, HeroPlace().y);
      widest = std::max(widest, std::abs(HeroPlace().z - start.z));
    }
    EXPECT_GT(lowest, start.y - 2) << "he falls off the road";
    EXPECT_LT(widest, content::RoadWidth / 2);
    EXPECT_NEAR(HeroPlace().y, start.y, 2) << "he has landed";
    EXPECT_TRUE(IsInView(HeroPlace()));
    Relaunch();
  }
}

TEST_F(FinishTest, EachComesByLevelFiftyAndNoneTwiceInARow) {
  StartLevel(1);
  const auto builder = FindComponent<MapBuilder>();
  std::set<std::string> seen;
  // Starts at 3 because levels 1 and 2 share the finish for the first levels and would fail the
  // comparison.
  for (int level = 3; level <= 200; ++level) {
    const std::string& name = builder->FinishFor(level).name;
    EXPECT_NE(name, builder->FinishFor(level - 1).name) << level;
    if (level <= 50) seen.insert(name);
  }
  for (const SegmentTemplate& finish : builder->_baseFinishBlock)
    EXPECT_TRUE(seen.contains(finish.name)) << finish.name;

  // The rules, in the order in which they decide, with the shop from level 12.
  const MapBuilder& b = *builder;
  // The ordinary finishes take turns from level 3 on: level 5 gets index 2 as long as there are at
  // least three of them.
  const auto base = [&](int level) { return &b._baseFinishBlock[(level - 3) % b._baseFinishBlock.size()]; };
  // The shop, crystal and advanced levels listed here each lie seven apart. Places are compared
  // below and not names, so a look-alike from another list would not pass.
  const std::pair<int, const SegmentTemplate*> rules[] = {
      {12, &b.shopSegment1},
      {19, &b.shopSegment1},
      {26, &b.shopSegment1},
      {14, &b._crystalFinishBlock},
      {21, &b._crystalFinishBlock},
      {1, &b._finishForFirstLevels},
      {2, &b._finishForFirstLevels},
      {22, &b._advancedFinishBlocks[0]},
      {29, &b._advancedFinishBlocks[1]},
      {36, &b._advancedFinishBlocks[2]},
      {43, &b._advancedFinishBlocks[3]},
      {5, base(5)},
      {48, base(48)},
      {57, &b._combinedFinishBlock[54 % b._combinedFinishBlock.size()]}};
  for (const auto& [level, finish] : rules) EXPECT_EQ(&b.FinishFor(level), finish) << level;
  Prefs().SetInt("LastShopSegment", 1);
  EXPECT_EQ(&b.FinishFor(19), &b.shopSegment2);

  // A level that is both a shop level and a crystal rush ends in the shop.
  RelaunchWithRemote(R"({"shop_start_level": 14})");
  StartLevel(1);
  // The last shop saved above outlives the relaunch, which is why the second one is due here. With
  // the shop starting at 14, level 12 falls back to the ordinary turn, index 9.
  EXPECT_EQ(&FindComponent<MapBuilder>()->FinishFor(14), &FindComponent<MapBuilder>()->shopSegment2);
  EXPECT_EQ(&FindComponent<MapBuilder>()->FinishFor(12),
            &FindComponent<MapBuilder>()
                 ->_baseFinishBlock[9 % FindComponent<MapBuilder>()->_baseFinishBlock.size()]);
}

TEST(FinishSounds, NeitherClipNorClick) {
  using namespace sounds;
  for (const AudioClip& clip :
       {AimStop, Hop, Fling, PrizePassed, ChestBursts, MalletStrike, Splash, LiftOff, ParachuteOpens, Winch,
        LongFall, GloveSwish, KnockOut, DrumBeat, CabinCrash, BallKick, WheelPull}) {
    ExpectClean(clip);
  }
}

}  // namespace
}  // namespace dorvane
