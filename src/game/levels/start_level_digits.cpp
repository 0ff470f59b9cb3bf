/*
 * Lays the current level's digits in a row, each one unit right of the previous one's end, then
 * adds a ColorSet to their parent.
 */
#include "game/levels/start_level_digits.h"

#include "game/cutting/color_set.h"

namespace dorvane {

void StartLevelDigits::OnStart() {
  for (const char digit : std::to_string(_baseWrapper->GetCurrentLevel())) {
    const MapSegment& built = _block_1.at(static_cast<std::size_t>(digit - '0')).CreateAt(_endPos, _parent);
    _endPos = built.EndPos->Position() + axis::Right;
  }
  _parent->Add<ColorSet>();
}

}  // namespace dorvane
