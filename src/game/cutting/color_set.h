// Paints a block of cubes row by row, in a gradient from its bottom colour to its top one.
#pragma once

#include "game/prelude.h"

namespace dorvane {

/// The level's colour pairs: `_color1` holds the top colours and `_color2` the bottom ones.
class ColorsHolder : public Component {
 public:
  std::vector<Color> _color1, _color2;
};

class ColorSet : public Component {
 public:
  using Rows = std::vector<std::vector<Handle<Object>>>;

  /// Collects the cubes, highest first, and paints them.
  void Set();
  void SetColor();
  /// Drops the cubes that no longer exist.
  static Rows ClearList(Rows dirtyList);

  bool _randomizeColor = true;
  /// Bottom and top.
  Color _color1, _color2;

 private:
  void OnStart() override;
  void Paint(const std::vector<Handle<Object>>& row) const;

  std::vector<Handle<Object>> block;
  float Ymax = 0, Ymin = 0;
};

}  // namespace dorvane
