/*
 * Places the active children in lines and sizes its own rectangle around them. Arrange remembers
 * the cells it placed, and each late frame compares the children with that list and arranges again
 * on the first difference.
 */
#include "engine/ui/grid.h"

namespace engine {

void Grid::Arrange() {
  _arranged = Cells();
  const int count = static_cast<int>(_arranged.size());
  const auto turned = [&](int along, int across) {
    return flow == Flow::Rows ? Vec2(along, across) : Vec2(across, along);
  };
  const Vec2 pitch = cellSize + spacing;
  // Seven cells in lines of 3 take 3 along and (7 + 2) / 3 = 3 across. `lineLength` must be above
  // zero, as it divides here and below.
  const Vec2 cells = turned(std::min(count, lineLength), (count + lineLength - 1) / lineLength);
  // The last cell has no spacing after it. Without cells the maximum stops a negative size, and
  // only the padding is left.
  Owner().Require<UiRect>().SetSize(glm::max(cells * pitch - spacing, Vec2{0}) + padding * 2.f);

  for (int index = 0; index < count; ++index) {
    UiRect& cell = _arranged[index]->SetAnchor(anchor::TopLeft).SetSize(cellSize);
    const Vec2 corner = padding + turned(index % lineLength, index / lineLength) * pitch;
    // Down is negative from the top left anchor. The corner is the cell's lower left, and the
    // pivot's share is added because the position is the pivot's.
    cell.SetAnchoredPosition(Vec2{corner.x, -corner.y - cellSize.y} + cell.Pivot() * cellSize);
  }
}

void Grid::OnLateFrame() {
  if (IsOutOfSight()) return;
  // Compared in place, so that a grid that stays as it is costs no list of its cells.
  std::size_t same = 0;
  for (const Object* child : Owner().Children()) {
    const Handle<UiRect> rect = child->Get<UiRect>();
    if (!rect || !child->IsActiveSelf()) continue;
    // The comparison goes by position, so a changed order of children counts as well.
    if (same == _arranged.size() || _arranged[same] != rect) return Arrange();
    ++same;
  }
  // Catches cells that went from the end, which the loop cannot notice.
  if (same != _arranged.size()) Arrange();
}

std::vector<Handle<UiRect>> Grid::Cells() const {
  std::vector<Handle<UiRect>> cells;
  for (const Object* child : Owner().Children()) {
    if (const Handle<UiRect> rect = child->Get<UiRect>(); rect && child->IsActiveSelf())
      cells.push_back(rect);
  }
  return cells;
}

}  // namespace engine
