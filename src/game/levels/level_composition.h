// What a level is made of: a row of segments named by their ids, and a world.
#pragma once

#include "game/prelude.h"

namespace dorvane {

/// On every segment. The anchors are its children.
class MapSegment : public Component {
 public:
  /// Where the next segment starts.
  Handle<Object> EndPos;
  /// Where the ground under the row ends, and where it starts again; without them it runs on.
  Handle<Object> MeshEndPos, MeshStartPos;
  std::vector<Handle<Object>> KeyPoints;
};

struct SegmentTemplate {
  /// "Kind-id" or "Kind-Group-id".
  std::string name;
  /// Adds a MapSegment, among the rest.
  Blueprint build;

  MapSegment& CreateAt(Vec3 position, Handle<Object> parent = {}) const;
};

class LevelComposition {
 public:
  bool IsCrystalRush() const { return _isCrystalRush; }
  bool ShopFinish() const { return _shopFinish; }
  int BlocksCount() const { return static_cast<int>(_blocksId.size()); }
  const std::vector<std::string>& BlocksId() const { return _blocksId; }
  /// Null where no template matched.
  const std::vector<const SegmentTemplate*>& Blocks() const { return _blocks; }
  /// Empty for a crystal rush.
  const std::vector<bool>& ExistKey() const { return _existKey; }
  int MapBackGroundPreset() const { return _mapBackGroundPreset; }

  // Authoring: from `_blocksSt` to the lists above. Of several templates that match, the last is taken.
  void Clear();
  void FindBlocksId();
  void FindBlocks(const std::vector<SegmentTemplate>& allBlocks);
  void FindBlocksForCrystalRush(const std::vector<SegmentTemplate>& allBlocks);

  bool _isCrystalRush = false;
  bool _shopFinish = false;
  /// Ids between tabs. One with a "*" may hold the key.
  std::string _blocksSt;
  int _mapBackGroundPreset = 0;

 private:
  std::vector<std::string> _blocksId;
  std::vector<const SegmentTemplate*> _blocks;
  std::vector<bool> _existKey;
};

class LevelCompositionHolder : public Component {
 public:
  const LevelComposition& Composition() const { return levelComposition; }
  LevelComposition levelComposition;
};

/// The parts between separators, empty ones included.
std::vector<std::string> SplitAt(char separator, std::string_view text);

}  // namespace dorvane
