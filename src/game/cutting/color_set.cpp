/*
 * Set gathers the cubes and sorts them by height, SetColor splits the sorted list into rows, and
 * Paint gives each row its two materials. The list and its height limits are shared by these
 * steps, so SetColor paints nothing unless Set has just filled the list.
 */
#include "game/cutting/color_set.h"

#include "engine/render/mesh_renderer.h"
#include "game/cutting/cutable_object.h"
#include "game/utilities/tree_walks.h"

namespace dorvane {
namespace {

constexpr float RowTolerance = 0.2f;
/// How much paler the face is that a cut lays open.
constexpr float InnerPaleness = 0.5f;

float HeightOf(const Handle<Object>& cube) { return cube->Position().y; }

}  // namespace

void ColorSet::OnStart() {
  if (const auto holder = _randomizeColor ? FindComponent<ColorsHolder>() : nullptr) {
    const auto pair =
        static_cast<std::size_t>(Use<Random>().Range(0, static_cast<int>(holder->_color1.size())));
    // The names cross over: the holder keeps its bottom colours in _color2, while here _color1 is
    // the bottom. Both lists must be equally long, as the index is drawn from the length of one.
    _color1 = holder->_color2.at(pair);
    _color2 = holder->_color1.at(pair);
  }
  Set();
}

void ColorSet::Set() {
  for (const auto& cube : FinderDeepChildren::FindDeepChild<CutableObject>(Owner()))
    block.emplace_back(cube->Owner());
  if (block.empty()) return;
  std::ranges::stable_sort(block, std::greater{}, HeightOf);
  Ymax = HeightOf(block.front());
  Ymin = HeightOf(block.back());
  SetColor();
}

void ColorSet::SetColor() {
  // A row is measured from its highest cube, not from neighbour to neighbour. Heights 3.0, 2.9 and
  // 2.75 give two rows, because 3.0 - 2.75 is over 0.2.
  for (auto first = block.begin(); first != block.end();) {
    const auto last = std::find_if(first, block.end(), [top = HeightOf(*first)](const Handle<Object>& cube) {
      return top - HeightOf(cube) >= RowTolerance;
    });
    Paint({first, last});
    first = last;
  }
  block.clear();
}

void ColorSet::Paint(const std::vector<Handle<Object>>& row) const {
  // A single row has no height range to divide by, so it takes the bottom colour. Otherwise, with
  // limits 0 and 4, a row at 3 lies 0.75 of the way to the top colour.
  const bool oneRow = Ymax - Ymin < RowTolerance;
  const Color color = Lerp(_color1, _color2, oneRow ? 0 : InverseLerp(Ymin, Ymax, HeightOf(row.front())));
  const MaterialPtr outer = MakeMaterial({.tint = color, .rim = color});
  const MaterialPtr inner = MakeMaterial({.tint = color.Lighter(InnerPaleness), .rim = color});
  for (const auto& cube : row) {
    cube->Require<MeshRenderer>().SetMaterial(outer);
    cube->Require<CutableObject>().material = inner;
  }
}

// Works on a copy. Rows that lose all their cubes stay in the result, empty.
ColorSet::Rows ColorSet::ClearList(Rows dirtyList) {
  for (auto& row : dirtyList) std::erase(row, Handle<Object>());
  return dirtyList;
}

}  // namespace dorvane
