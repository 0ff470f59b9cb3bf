/*
 * Chooses a composition for the current level, and builds the map when the loader answers.
 * Initialize sets the shop start and the loader first, because the choice, the finish and WorldId
 * depend on them. Build then lays the blocks, joins the ground under them, frees the hero to fall
 * and has the world and colours set. The order of _blocks is the link between laying and ground:
 * the start must be first and the finish last.
 */
#include "game/levels/map_builder.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/config/remote_config_factory.h"
#include "game/hero/control.h"
#include "game/levels/color_changer.h"
#include "game/levels/next_level_preload.h"
#include "game/levels/world_chose.h"
#include "game/progress/base_game_wrapper.h"
#include "game/startup/tools_finder.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {
namespace {

constexpr int FirstRotatingFinishLevel = 3;
constexpr int FirstCombinedFinishLevel = 50;
constexpr std::array AdvancedFinishLevels{22, 29, 36, 43};

}  // namespace

int MapBuilder::CurrentLevel() const { return Owner().Require<IBaseGameWrapper>().GetCurrentLevel(); }

bool MapBuilder::CheckShopFinishLevelIndex(int level) const {
  // With a start of 4 the shop levels are 4, 11, 18 and so on. The first test is needed because -3
  // is also a whole number of steps from 4.
  return level >= _shopLevelStart &&
         (std::int64_t{level} - _shopLevelStart) % stepForNextShopFinishLevel == 0;
}

int MapBuilder::WorldId() const {
  if (levelIndex >= _levelLoader->Count())
    UtilsDorvane::LogAndCrash(fmt::format("No such key '{}'.", levelIndex));
  // Get does not load, so this works only after the composition chosen in Initialize has arrived.
  return _levelLoader->Get(levelIndex).MapBackGroundPreset();
}

void MapBuilder::Initialize() {
  _shopLevelStart = QuillmarRemoteConfigFactory::Create()->ShopStartLevel();
  _levelLoader = LevelLoaderFactory::Find();
  levelIndex = ChooseComposition();
  _levelLoader->PreLoad(levelIndex,
                        {*this, [this](const LevelComposition& composition) { Build(composition); }});
}

int MapBuilder::ChooseComposition() {
  const int level = CurrentLevel(), count = _levelLoader->Count();
  // Levels count from 1 and indexes from 0, so level 12 uses index 11.
  if (level < count && !QuillmarRemoteConfigFactory::Create()->RandomizeLevels()) return level - 1;
  NextLevelPreload& chooser = NextLevelPreloadFactory::Find();
  // The last scripted level keeps its own composition even when levels are randomized, and the
  // draw for the level after it is preloaded meanwhile.
  if (level == count) {
    chooser.GenerateNextLevelIndex(1, true);
    return level - 1;
  }
  // After a fail, or a level set by hand, the index at hand was drawn for another level, which may be of the
  // other kind: a crystal rush or not.
  if (chooser.LevelDrawnFor() != level) chooser.GenerateNextLevelIndex(0, false);
  // Read before the next call, which overwrites it with the draw for the following level.
  const int drawn = chooser.NextLevel();
  chooser.GenerateNextLevelIndex(1, true);
  return drawn;
}

void MapBuilder::Build(const LevelComposition& composition) {
  Scenes& scenes = Use<Scenes>();
  // Read before SetActive, after which the active scene would no longer be "loading".
  const bool firstLoad = scenes.Active().Name() == "loading";
  if (const auto level = scenes.Find("SampleScene"); firstLoad && level) scenes.SetActive(*level);

  BuildMapForLevel(composition);
  // Gravity waits until the ground has been laid.
  ToolsFinder::Find().GetHero().Owner().Require<Body>().useGravity = true;
  Owner().Require<WorldChose>().OnStartCalled();
  Owner().Require<ColorChanger>().OnStartCalled();

  if (!firstLoad) return;
  for (const char* tag : {"LoadingMainCamera", "LoadingCanvas", "LoadingSprintsProgress"}) {
    if (const auto leftover = FindWithTag(tag)) leftover->DestroyAfter(0.1f);
  }
}

void MapBuilder::BuildMapForLevel(const LevelComposition& composition) {
  Vec3 point{0};
  const auto lay = [&](const SegmentTemplate& segmentTemplate) -> MapSegment& {
    MapSegment& segment = *_blocks.emplace_back(segmentTemplate.CreateAt(point));
    // EndPos is relative to its segment, so the offsets add up. Dropping z keeps the row straight:
    // from the origin, an end at (20, 1, 3) puts the next segment at (20, 1, 0).
    point += segment.EndPos->LocalPosition() * Vec3{1, 1, 0};
    return segment;
  };

  lay(_startBlock);
  for (std::size_t i = 0; i < composition.Blocks().size(); ++i) {
    // Every id must have matched a template, since a null entry cannot be laid.
    MapSegment& segment = lay(*composition.Blocks()[i]);
    // The first marked segment with key points gets the key, and later marks are passed over. A
    // crystal rush has no ExistKey entries, so its segments must have no key points, or at()
    // throws.
    if (!_keyAdded && !segment.KeyPoints.empty() && composition.ExistKey().at(i)) {
      SetKey(*Use<Random>().Pick(segment.KeyPoints));
    }
  }
  FinishBlock = lay(FinishFor(CurrentLevel()));
  JoinGround();
}

void MapBuilder::SetKey(Object& point) {
  if (!std::exchange(_keyAdded, true)) Object::Spawn("Key", point, _keyObject);
}

const SegmentTemplate& MapBuilder::FinishFor(int level) const {
  // The order of the tests settles overlaps: a level that is both a shop and a crystal level gets
  // the shop finish.
  if (CheckShopFinishLevelIndex(level)) {
    return Use<Preferences>().GetInt("LastShopSegment") == 0 ? shopSegment1 : shopSegment2;
  }
  if (CheckCrystalLevelIndex(level)) return _crystalFinishBlock;
  if (level < FirstRotatingFinishLevel) return _finishForFirstLevels;
  if (const auto* special = std::ranges::find(AdvancedFinishLevels, level);
      special != AdvancedFinishLevels.end()) {
    // The finish is taken by the level's place in the list, so level 36 uses entry 2.
    return _advancedFinishBlocks.at(static_cast<std::size_t>(special - AdvancedFinishLevels.begin()));
  }
  const auto& finishes = level >= FirstCombinedFinishLevel ? _combinedFinishBlock : _baseFinishBlock;
  // Both lists are indexed from level 3 and repeat: with 4 combined finishes, level 50 gives 47 %
  // 4, entry 3. The list used must not be empty.
  return finishes[static_cast<std::size_t>(level - FirstRotatingFinishLevel) % finishes.size()];
}

void MapBuilder::JoinGround() const {
  const auto startOf = [](const MapSegment& segment) {
    return (segment.MeshStartPos ? *segment.MeshStartPos : segment.Owner()).Position();
  };
  Vec3 start = startOf(*_blocks.front());
  for (std::size_t i = 1; i < _blocks.size(); ++i) {
    const MapSegment& segment = *_blocks[i];
    // A segment without a gap adds no strip of its own; the current one runs on beneath it. The
    // last block always closes the strip, at EndPos if it has no MeshEndPos.
    if (!segment.MeshEndPos && i + 1 < _blocks.size()) continue;
    CreateNewGround(start, (segment.MeshEndPos ? segment.MeshEndPos : segment.EndPos)->Position());
    start = startOf(segment);
  }
}

void MapBuilder::CreateNewGround(Vec3 start, Vec3 end) const {
  // Adds a fraction to y and z only, so a larger share thickens less: a scale of 1 becomes 1.02
  // with 50 and about 1.018 with 56.
  const auto thickened = [](Vec3 scale, float share) { return scale + Vec3{0, scale.y, scale.z} / share; };

  // GroundDeltaYPos is used along x here, to set the cap 0.1 before the start; the strip is raised
  // by it in y.
  Object& cap = Object::Spawn("GroundCap", {}, _groundCube).SetPosition(start - Vec3{GroundDeltaYPos, 0, 0});
  cap.SetLocalScale(thickened(cap.LocalScale(), GroundButtDeltaScale));

  Object& strip = Object::Spawn("Ground", {}, _groundCube).SetPosition(start + Vec3{0, GroundDeltaYPos, 0});
  // Only x counts for the length: a start at 20 and an end at 95 add 75 to the scale.
  strip.SetLocalScale(thickened(strip.LocalScale() + Vec3{end.x - start.x, 0, 0}, GroundDeltaScale));
  Object& road = strip.SetTag(tag::Ground).Child(0);
  road.SetParent(nullptr).Require<MaterialImageScaler>().SetEnabled(true);
}

}  // namespace dorvane
