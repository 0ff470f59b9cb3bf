/*
 * Picks in advance which opening of a room wins, then leaves IsPrize to count openings up to it.
 * SetPrizeChest restarts that count, so it must run before a room's first opening.
 */
#include "game/chests/chest_room_prize_logic.h"

#include <array>

#include "engine/storage/preferences.h"

namespace dorvane {
namespace {

/// One set of keys opens this many.
constexpr int ChestsInRound = 3;

}  // namespace

void ChestRoomPrizeLogicImpl::SetPrizeChest(int number) {
  Random& random = Use<Random>();
  int round = 0;
  if (number != 0) {
    const int roll = random.Range(0, 100);
    // The chances are cumulative thresholds: with 20 and 50, a roll of 10 gives round 0, 35 gives
    // round 1 and 70 gives round 2.
    round = roll < _view->FirstChance() ? 0 : roll < _view->SecondChance() ? 1 : 2;
  }
  _chestOpen = 0;
  // Round 1 with a draw of 2 gives 5, the sixth opening, as the count starts at 0.
  _chestPrize = round * ChestsInRound + random.Range(0, ChestsInRound);
}

void ChestRoomPrizeLogicImpl::PrizeLogicTest(ChestRoomPrizeLogicPresenter& logic) {
  std::string pattern;
  std::array<int, ChestsInRoom / ChestsInRound> counts{};
  for (int room = 0; room < _view->CountShowChestRoomForTest(); ++room) {
    logic.SetPrizeChest(room);
    for (int opening = 0; opening < ChestsInRoom; ++opening) {
      const bool isPrize = logic.IsPrize();
      counts[opening / ChestsInRound] += isPrize;
      pattern += isPrize ? '1' : '0';
      if ((opening + 1) % ChestsInRound == 0) pattern += ' ';
    }
    pattern += "    ";
  }
  LogInfo("{}", pattern);
  LogInfo("First count = {}\nSecond count = {}\nThird count = {}", counts[0], counts[1], counts[2]);
}

void ChestRoomPrizeLogicMono::OnStart() {
  _presenter = std::make_unique<ChestRoomPrizeLogicImpl>(*this);
  // Read before it is written below, or the first room would count as a later one.
  _presenter->SetPrizeChest(Use<Preferences>().GetInt(FirstChestBox));
  Use<Preferences>().SetInt(FirstChestBox, 1);
}

void ChestRoomPrizeLogicMono::PrizeLogicTest() {
  // A presenter of its own keeps the test from moving the live room's count.
  ChestRoomPrizeLogicImpl logic(*this);
  logic.PrizeLogicTest(logic);
}

}  // namespace dorvane
