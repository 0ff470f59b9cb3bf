/*
 * Turns the table's text into days by splitting it into rows, cells and fields. Each level checks
 * its number of parts, and a failure in a row is thrown again with its line number. The container
 * as a whole is checked at the end.
 */
#include "game/missions/missions_parser.h"

#include <charconv>

namespace dorvane {
namespace {

// The order is that of the fields in a cell, and `FieldCount` is how many there must be.
enum Field { Type, Target, TextKey, Reward, ProductId, GroupId, FieldCount };
using Parts = std::vector<std::string_view>;

std::string_view Trimmed(std::string_view text) {
  // The tab is left out on purpose: it separates cells, and trimming it would lose an empty cell
  // at the end of a row. Text of blanks alone becomes empty.
  constexpr char Blanks[] = " \r\n";
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

// Keeps empty parts, so "a..b" split at dots gives three. Empty text gives one empty part. The
// parts are views and live only as long as the text.
Parts Split(std::string_view text, char separator) {
  Parts parts;
  for (size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
    end = text.find(separator, start);
    parts.push_back(Trimmed(text.substr(start, end - start)));
  }
  return parts;
}

Parts SplitInto(size_t count, std::string_view text, char separator) {
  Parts parts = Split(text, separator);
  if (parts.size() != count)
    throw std::runtime_error(fmt::format("\"{}\" does not have {} parts", text, count));
  return parts;
}

int Number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up, so "12a" is refused as well as an empty field.
  if (error != std::errc() || end != text.end())
    throw std::runtime_error(fmt::format("\"{}\" is no number", text));
  return number;
}

void ReadPrize(const Parts& fields, IMission& mission) {
  mission.currencyId = Number(fields[Type]);
  mission.rewardCount = Number(fields[Reward]);
  mission.productId = Number(fields[ProductId]);
  mission.groupId = fields[GroupId];
}

void ReadDay(std::string_view row, MissionsForDay& day) {
  // Five cells: the name, three missions and the grand prize.
  const Parts cells = SplitInto(MissionsInDay + 2, row, '\t');
  day.currentMissionName = cells.front();
  for (int cell = 1; cell <= MissionsInDay; ++cell) {
    const Parts fields = SplitInto(FieldCount, cells[cell], '.');
    Mission& mission = day.missionsList.emplace_back();
    ReadPrize(fields, mission);
    mission.finishValue = Number(fields[Target]);
    // The text key and the target together form the name: "Key" with 10 gives "Key10".
    mission.currentMissionName = fmt::format("{}{}", fields[TextKey], fields[Target]);
  }
  // The grand prize needs all six fields too, but its target and text key are not used: a day's
  // target is its number of missions.
  ReadPrize(SplitInto(FieldCount, cells.back(), '.'), day);
}

}  // namespace

DailyMissionsParser::DailyMissionsParser(MissionsForDayContainer& container, std::string_view table) {
  container.missionsForDay.clear();
  const Parts rows = Split(Trimmed(table), '\n');
  for (size_t row = 1; row < rows.size(); ++row) {
    try {
      ReadDay(rows[row], container.missionsForDay.emplace_back());
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {}: {}", row + 1, error.what()));
    }
  }
  // The day number was not reset, so a table too short for it is refused here.
  container.Check();
}

}  // namespace dorvane
