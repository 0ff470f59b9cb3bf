/*
 * Reads segments, then digits, then levels, all in the constructor. The order matters because
 * ReadLevel looks its ids up in the segments read before it. ReadSegment checks the numbers and
 * the things of a file at once and returns a blueprint that holds copies of them, so mistakes show
 * on loading and building needs no file. Errors gain the place where they arose on their way out
 * through At.
 */
#include "content/segments/level_library.h"

#include "content/segments/figure.h"
#include "content/segments/things.h"
#include "content/worlds/worlds.h"
#include "engine/storage/resources.h"
#include "game/levels/map_builder.h"

namespace dorvane::content {
namespace {

constexpr const char* LevelsFile = "levels.tsv";

/// Puts `place` in front of whatever `read` throws.
template <class Read>
auto At(const std::string& place, Read read) {
  // Runs `read` at once, so callers may capture locals by reference. Exceptions that are not
  // runtime errors pass through unchanged.
  try {
    return read();
  } catch (const std::runtime_error& error) {
    throw MissingAsset(place + ": " + error.what());
  }
}

const Json::Array& ListOrNone(const Json& entry, std::string_view key) {
  // The function returns a reference, so the empty list has to outlive the call.
  static const Json::Array none;
  return entry.Find(key) ? entry.At(key).AsArray() : none;
}

/// A crystal rush's segments have names of three parts, and a crystal rush holds no key.
bool IsCrystalSegment(const std::string& name) { return SplitAt('-', name).size() == 3; }

Blueprint ReadSegment(const std::string& name, const Json& file) {
  struct Placed {
    std::string kind;
    Vec3 position;
    Blueprint build;
  };
  const Vec3 end{file.At("length").AsFloat(), NumberOr(file, "rise", 0), 0};
  const Vec2 gap = file.Find("gap") ? Vec2(ReadPoint(file.At("gap"))) : Vec2{0};
  const bool hasGap = file.Find("gap") != nullptr;
  // A gap is a start and an end along x: with a length of 40, 10 to 18 is accepted, while 18 to 10
  // or 30 to 45 is not. Without a gap both are 0.
  if (gap.x < 0 || gap.y < gap.x || gap.y > end.x) throw JsonError("the gap does not lie within the length");
  // The rise is applied at MeshStartPos, on the far side of the gap, so ground without a gap has
  // no place to change height.
  if (end.y != 0 && !hasGap) throw JsonError("the ground can rise only at a gap");

  std::vector<Vec3> keys;
  for (const Json& point : ListOrNone(file, "keys")) keys.push_back(ReadPoint(point));
  if (!keys.empty() && IsCrystalSegment(name)) throw JsonError("a segment for crystal levels holds no keys");
  std::vector<Placed> things;
  for (const Json& entry : ListOrNone(file, "things")) {
    // The thing is added only after it has been read, so the size plus one is its number, counted
    // from 1.
    things.push_back(At(fmt::format("thing {}", things.size() + 1), [&] {
      return Placed{entry.At("is").AsString(), ReadPoint(entry.At("at")), ReadThing(entry)};
    }));
  }

  return [=](Object& object) {
    MapSegment& segment = AddSegment(object, end);
    // Without a gap both positions stay unset.
    if (hasGap) {
      segment.MeshEndPos = object.AddChild("MeshEndPos", {gap.x, 0, 0});
      segment.MeshStartPos = object.AddChild("MeshStartPos", {gap.y, end.y, 0});
    }
    for (const Vec3 key : keys) segment.KeyPoints.emplace_back(object.AddChild("KeyPoint", key));
    for (const Placed& thing : things) thing.build(object.AddChild(thing.kind, thing.position));
  };
}

Blueprint DigitOf(Figure figure) {
  // Seen at a slant, deep digits that stand close run together.
  constexpr float Spacing = 1.5f;
  figure.depth = 3;
  return [figure = std::move(figure)](Object& digit) {
    // The figure is centred on its object, so half its width puts its left edge at 0. A digit of
    // three columns is 6.6 wide, has its centre at 3.3 and ends at 8.1, which leaves 1.5 before
    // the next.
    AddSegment(digit, {figure.Size().x + Spacing, 0, 0});
    AddFigure(digit.AddChild("Figure", {figure.Size().x / 2, 0, 0}), figure, false);
  };
}

}  // namespace

MapSegment& AddSegment(Object& object, Vec3 end) {
  auto& segment = object.Add<MapSegment>();
  segment.EndPos = object.AddChild("EndPos", end);
  return segment;
}

LevelLibrary::LevelLibrary() {
  const Resources& resources = Use<Resources>();
  for (const std::string& file : resources.List("GameObstacles")) {
    const Json table = resources.Table(file);
    const std::string name = std::filesystem::path(file).stem();
    _segments.push_back({name, At(file, [&] { return ReadSegment(name, table); })});
  }
  // Added in order, so a digit is also its index in the list.
  for (int digit = 0; digit < 10; ++digit) {
    _digits.push_back(
        {fmt::format("Digit-{}", digit), DigitOf(LoadFigure(fmt::format("DigitsSegments/{}.txt", digit)))});
  }
  for (const std::string& line : SplitAt('\n', resources.Text(LevelsFile))) {
    // Comments and empty lines take no level number.
    if (line.empty() || line.starts_with('#')) continue;
    _levels.push_back(
        At(fmt::format("{}: level {}", LevelsFile, _levels.size() + 1), [&] { return ReadLevel(line); }));
  }
}

LevelComposition LevelLibrary::ReadLevel(const std::string& line) const {
  const std::vector<std::string> columns = SplitAt('\t', line);
  // The level is not in the list yet, so its number is one more than the size. The first column
  // must repeat it, which catches a line left out or moved.
  const int number = static_cast<int>(_levels.size()) + 1;
  if (columns.front() != std::to_string(number))
    throw std::runtime_error("the levels are not numbered in order");
  // The number and the world come first, followed by at least one segment. The steps below rely on
  // these three columns.
  if (columns.size() < 3) throw std::runtime_error("it has no segments");

  LevelComposition level;
  level._mapBackGroundPreset = Json::Parse(columns[1]).AsInt();
  if (level._mapBackGroundPreset < 0 || level._mapBackGroundPreset >= static_cast<int>(Worlds().size()))
    throw std::runtime_error(fmt::format("there is no world {}", columns[1]));
  // Keeps the rest of the line, tabs included: in "12, 3, ab, cd" split by tabs, 2 + 1 characters
  // and two tabs are skipped, which leaves "ab" and "cd".
  level._blocksSt = line.substr(columns[0].size() + columns[1].size() + 2);
  level._isCrystalRush = MapBuilder::CheckCrystalLevelIndex(number);
  if (level._isCrystalRush && level._blocksSt.find('*') != std::string::npos)
    throw std::runtime_error("a crystal level holds no key");
  level._isCrystalRush ? level.FindBlocksForCrystalRush(_segments) : level.FindBlocks(_segments);
  for (std::size_t i = 0; i < level.Blocks().size(); ++i) {
    // Blocks stand in the order of the columns, so block 0 belongs to column 2.
    if (!level.Blocks()[i])
      throw std::runtime_error(fmt::format("no segment has the id \"{}\"", columns[i + 2]));
  }
  return level;
}

std::vector<AssetReference> LevelLibrary::References() const {
  std::vector<AssetReference> references;
  for (const LevelComposition& level : _levels) {
    // Captures the element of _levels and not a copy, so the references must not outlive this
    // library. The level is copied when an asset is made.
    references.push_back({fmt::format("Level {}", references.size() + 1), [&level](Object& asset) {
                            asset.Add<LevelCompositionHolder>().levelComposition = level;
                          }});
  }
  return references;
}

}  // namespace dorvane::content
