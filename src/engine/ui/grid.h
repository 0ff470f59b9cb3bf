// Gives its object's active children one size and puts them in rows or columns from the top left, again
// whenever one comes or goes (out of sight, once it shows). The object's own rectangle becomes just large
// enough.
#pragma once

#include <vector>

#include "engine/ui/layout_keeper.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Grid : public LayoutKeeper {
 public:
  enum class Flow {
    Rows,     ///< Fills a row, then the one below.
    Columns,  ///< Fills a column, then the one to its right.
  };

  void Arrange();

  Flow flow = Flow::Rows;
  /// Cells in each row or column.
  int lineLength = 3;
  Vec2 cellSize{100};
  Vec2 spacing{0};
  Vec2 padding{0};

 private:
  void OnEnable() override { Arrange(); }
  void OnLateFrame() override;
  std::vector<Handle<UiRect>> Cells() const;

  std::vector<Handle<UiRect>> _arranged;
};

}  // namespace engine
