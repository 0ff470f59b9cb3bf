// A picture made of cubes, kept as text in assets/figures. docs/content.md describes the format.
#pragma once

#include <optional>

#include "game/prelude.h"

namespace dorvane::content {

inline constexpr float CubeSize = 2.2f;

struct Figure {
  /// The cubes of one letter of the picture, which share a gradient.
  struct Block {
    char letter;
    /// Bottom and top; without them the level draws a pair.
    std::optional<std::pair<Color, Color>> colors;
    /// Column and row, from the bottom left.
    std::vector<glm::ivec2> cells;
  };

  std::vector<Block> blocks;
  glm::ivec2 cellCount{0};
  float depth = 6;

  Vec2 Size() const { return Vec2(cellCount) * CubeSize; }
};

/// Throws for a malformed picture, naming the line.
Figure ParseFigure(std::string_view text);
/// Throws, naming the file.
Figure LoadFigure(const std::string& file);

/// Stands the figure on the object's origin, centred. Unless `painted`, a ColorSet above it must paint it.
void AddFigure(Object& parent, const Figure& figure, bool painted = true);
/// What the pool makes.
void BuildCube(Object& cube);

}  // namespace dorvane::content
