/*
 * Turns a text picture into one block of cells for each letter, and the blocks into child objects
 * that record where their cubes belong. ParseFigure goes line by line: a line with a space gives a
 * letter its colours, and any other is a row of the picture. A letter's colours must come before
 * the first row that uses it, because ParseRow looks it up at once. AddFigure only records cubes
 * in CubesInfo; BuildCube makes the cube object itself.
 */
#include "content/segments/figure.h"

#include <sstream>

#include "content/models/props.h"
#include "engine/storage/resources.h"
#include "game/cutting/color_set.h"
#include "game/cutting/cube_pool.h"
#include "game/cutting/cutable_object.h"
#include "game/levels/level_composition.h"

namespace dorvane::content {
namespace {

constexpr char Empty = '.', AnyColor = '#';

Figure::Block ParseColors(const std::string& line) {
  std::istringstream words(line);
  std::string letter, bottom, top;
  words >> letter >> bottom >> top;
  const auto low = ParseColor(bottom), high = ParseColor(top);
  // Words after the third are ignored, so a line may end in a note.
  if (letter.size() != 1 || !low || !high) throw std::runtime_error("expected a letter and two colours");
  return {letter.front(), std::pair(*low, *high), {}};
}

/// The picture is read from the top, so rows count downwards until it is complete.
void ParseRow(Figure& figure, const std::string& row) {
  const int width = static_cast<int>(row.size());
  if (figure.cellCount.y > 0 && width != figure.cellCount.x)
    throw std::runtime_error("the rows differ in length");
  for (int column = 0; column < width; ++column) {
    const char letter = row[static_cast<std::size_t>(column)];
    if (letter == Empty) continue;
    const auto block = std::ranges::find(figure.blocks, letter, &Figure::Block::letter);
    if (block == figure.blocks.end()) throw std::runtime_error(fmt::format("'{}' has no colours", letter));
    // The row is still counted from the top here; ParseFigure turns it over once the height is
    // known.
    block->cells.emplace_back(column, figure.cellCount.y);
  }
  figure.cellCount = {width, figure.cellCount.y + 1};
}

}  // namespace

Figure ParseFigure(std::string_view text) {
  // The block for '#' is there from the start and has no colours, so '#' needs no colour line.
  Figure figure{{{AnyColor, {}, {}}}};
  int number = 0;
  for (const std::string& line : SplitAt('\n', text)) {
    // Empty lines count too, so that the number in an error matches the file.
    ++number;
    if (line.empty()) continue;
    try {
      line.find(' ') == std::string::npos ? ParseRow(figure, line)
                                          : figure.blocks.push_back(ParseColors(line));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  // Drops letters that have colours but no cubes, and '#' when the picture does not use it.
  std::erase_if(figure.blocks, [](const Figure::Block& block) { return block.cells.empty(); });
  if (figure.blocks.empty()) throw std::runtime_error("the picture has no cubes");
  for (Figure::Block& block : figure.blocks) {
    // In a picture of five rows the first row read, 0, becomes 4 and the last becomes 0.
    for (glm::ivec2& cell : block.cells) cell.y = figure.cellCount.y - 1 - cell.y;
  }
  return figure;
}

Figure LoadFigure(const std::string& file) {
  const std::string text = Use<Resources>().Text(file);
  try {
    return ParseFigure(text);
  } catch (const std::runtime_error& error) {
    throw MissingAsset(fmt::format("{}: {}", file, error.what()));
  }
}

void AddFigure(Object& parent, const Figure& figure, bool painted) {
  for (const Figure::Block& block : figure.blocks) {
    Object& object = parent.AddChild("Block");
    auto& info = object.Add<CubesInfo>();
    for (const glm::ivec2 cell : block.cells) {
      // Half a cell leads to the cube's centre and half the width centres the figure. With four
      // columns, 8.8 wide, the first cube of the bottom row lies at x 1.1 - 4.4 = -3.3 and y 1.1.
      const Vec2 place = (Vec2(cell) + 0.5f) * CubeSize - Vec2{figure.Size().x / 2, 0};
      info.Record(object, {place, 0}, NoRotation, {CubeSize, CubeSize, figure.depth}, true);
    }
    if (!painted) continue;
    auto& colors = object.Add<ColorSet>();
    colors._randomizeColor = !block.colors;
    if (block.colors) std::tie(colors._color1, colors._color2) = *block.colors;
  }
}

void BuildCube(Object& cube) {
  // A hair smaller than its cell and darker at the foot, so that each cube can be told from the next.
  cube.SetTag(tag::Cube).Add<MeshRenderer>(CachedMesh("cutable cube", [](MeshBuilder& m) {
    m.Box({0.97f, 0.98f, 1}, {White.Darker(0.07f), White});
  }));
  AddSensor(cube, Vec3{1});
  cube.Add<CutableObject>();
}

}  // namespace dorvane::content
