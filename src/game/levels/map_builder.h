// Turns the level's composition into its map: the start, the segments and a finish end to end along x, with
// ground under them. Then it has the world dressed.
#pragma once

#include "game/levels/level_composition_loader.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class MapBuilder : public Component, public Initialization {
 public:
  static constexpr float GroundButtDeltaScale = 56;
  static constexpr float GroundDeltaScale = 50;
  static constexpr float GroundDeltaYPos = 0.1f;
  static constexpr int stepForNextShopFinishLevel = 7;
  static constexpr int stepForNextCrystalLevel = 7;

  /// The map is built at once if the composition is in memory, otherwise in a later frame.
  void Initialize() override;
  int CurrentLevel() const;
  bool isCrystalLevel() const { return CheckCrystalLevelIndex(CurrentLevel()); }
  static bool CheckCrystalLevelIndex(int level) { return level % stepForNextCrystalLevel == 0; }
  bool CheckShopFinishLevelIndex(int level) const;
  int WorldId() const;
  const SegmentTemplate& FinishFor(int level) const;
  /// In laying order: the start, the segments, the finish.
  const std::vector<Handle<MapSegment>>& Blocks() const { return _blocks; }

  Handle<MapSegment> FinishBlock;

  Blueprint _keyObject;
  /// Its origin is at the top of its near end, and its first child is the road.
  Blueprint _groundCube;
  SegmentTemplate _startBlock, _finishForFirstLevels, _crystalFinishBlock, shopSegment1, shopSegment2;
  /// The finishes before level 50, of levels 22, 29, 36 and 43, and from level 50 on.
  std::vector<SegmentTemplate> _baseFinishBlock, _advancedFinishBlocks, _combinedFinishBlock;

 private:
  int ChooseComposition();
  void Build(const LevelComposition& composition);
  void BuildMapForLevel(const LevelComposition& composition);
  void SetKey(Object& point);
  void JoinGround() const;
  void CreateNewGround(Vec3 start, Vec3 end) const;

  Handle<LevelLoader> _levelLoader;
  std::vector<Handle<MapSegment>> _blocks;
  int levelIndex = 0;
  int _shopLevelStart = 0;
  bool _keyAdded = false;
};

}  // namespace dorvane
