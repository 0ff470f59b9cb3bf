// The segments and levels in assets/, read once for each launch. Whatever is wrong with them throws, naming
// the file and the entry. docs/content.md describes the formats.
#pragma once

#include "game/levels/level_composition_loader.h"

namespace dorvane::content {

/// A runtime module.
class LevelLibrary {
 public:
  static constexpr bool MadeOnFirstUse = true;
  LevelLibrary();

  const std::vector<SegmentTemplate>& Segments() const { return _segments; }
  const std::vector<SegmentTemplate>& Digits() const { return _digits; }
  const std::vector<LevelComposition>& Levels() const { return _levels; }
  /// One for each level, for the composition loader.
  std::vector<AssetReference> References() const;

 private:
  LevelComposition ReadLevel(const std::string& line) const;

  std::vector<SegmentTemplate> _segments, _digits;
  std::vector<LevelComposition> _levels;
};

/// Makes the object a segment that ends at `end`.
MapSegment& AddSegment(Object& segment, Vec3 end);

}  // namespace dorvane::content
