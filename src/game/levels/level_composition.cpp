/*
 * Turns a level's tab-separated text into parallel lists of ids, templates and key marks. Both
 * template searches clear the old lists and then walk the same text, so entry i of each filled
 * list is about the same segment. The templates are kept as pointers into the caller's vector,
 * which must outlive them and must not reallocate.
 */
#include "game/levels/level_composition.h"

#include "engine/text/letter_case.h"

namespace dorvane {
namespace {

constexpr char KeyMark = '*';

/// The last part of a name that has from `fewestParts` to three.
std::string IdOf(const SegmentTemplate& segment, std::size_t fewestParts) {
  const auto parts = SplitAt('-', segment.name);
  return parts.size() >= fewestParts && parts.size() <= 3 ? parts.back() : "";
}

template <class Matches>
const SegmentTemplate* LastThat(const std::vector<SegmentTemplate>& all, Matches matches) {
  const auto found = std::find_if(all.rbegin(), all.rend(), matches);
  return found == all.rend() ? nullptr : &*found;
}

}  // namespace

// Starting with one part means that empty text gives one empty part, not none; "a\t\tb" split at
// tabs gives "a", "" and "b".
std::vector<std::string> SplitAt(char separator, std::string_view text) {
  std::vector<std::string> parts(1);
  for (const char c : text) c == separator ? void(parts.emplace_back()) : parts.back().push_back(c);
  return parts;
}

MapSegment& SegmentTemplate::CreateAt(Vec3 position, Handle<Object> parent) const {
  return Object::Spawn(name, std::move(parent),
                       [&](Object& segment) { build(segment.SetPosition(position)); })
      .Require<MapSegment>();
}

void LevelComposition::Clear() {
  _blocksId.clear();
  _blocks.clear();
  _existKey.clear();
}

void LevelComposition::FindBlocksId() {
  // Appends without clearing, so a caller has to run Clear first, as both searches below do.
  for (std::string id : SplitAt('\t', _blocksSt)) {
    std::ranges::replace(id, KeyMark, ' ');
    _blocksId.push_back(id == "Гв" || id == "Гн" ? ToUpper(id) : id);
  }
}

void LevelComposition::FindBlocks(const std::vector<SegmentTemplate>& allBlocks) {
  Clear();
  FindBlocksId();
  // Worked out once, not once for each block: a launch reads every level.
  std::vector<std::string> templateIds;
  for (const SegmentTemplate& s : allBlocks) templateIds.push_back(ToUpper(IdOf(s, 2)));
  for (std::string id : SplitAt('\t', _blocksSt)) {
    // The erase both detects the mark and strips it, so it must precede the lookup: "A1*" records
    // true and is then looked up as "A1".
    _existKey.push_back(std::erase(id, KeyMark) > 0);
    const auto last = std::find(templateIds.rbegin(), templateIds.rend(), ToUpper(id));
    // Turns the reverse iterator into a forward index: with 5 templates and a match at index 3,
    // rend - last is 4, less 1 is 3.
    _blocks.push_back(last == templateIds.rend() ? nullptr : &allBlocks[templateIds.rend() - last - 1]);
  }
}

// Here ids must match exactly, case included, and only names of three parts count.
void LevelComposition::FindBlocksForCrystalRush(const std::vector<SegmentTemplate>& allBlocks) {
  Clear();
  FindBlocksId();
  for (const std::string& id : SplitAt('\t', _blocksSt)) {
    _blocks.push_back(LastThat(allBlocks, [&](const SegmentTemplate& s) { return IdOf(s, 3) == id; }));
  }
}

}  // namespace dorvane
