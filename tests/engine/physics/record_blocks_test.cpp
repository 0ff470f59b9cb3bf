/*
 * Checks where RecordBlocks puts the nodes of a std::list: at an even stride, at one offset within
 * 64 bytes, and in freed room before new room, even when another list freed it.
 */
#include "engine/physics/detail/record_blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <list>

namespace engine {
namespace {

using Record = std::array<char, 100>;
using Records = std::list<Record, InRecordBlocks<Record>>;

TEST(RecordBlocks, RecordsMadeInTurnLieSideBySideOnLinesOfTheirOwnAndRoomGivenBackIsTakenFirst) {
  // Declared before the lists, so it outlives the nodes that they give back when destroyed.
  RecordBlocks blocks;
  // Both lists must share one allocator, as splicing between lists with unequal allocators is
  // undefined.
  Records records{InRecordBlocks<Record>(blocks)}, others{records.get_allocator()};
  std::vector<std::uintptr_t> at;
  for (int i = 0; i < 300; ++i) at.push_back(reinterpret_cast<std::uintptr_t>(&records.emplace_back()));
  std::size_t sideBySide = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    EXPECT_EQ(at[i] % 64, at[0] % 64) << i;
    // 300 records have 299 gaps, of which at most two may differ from the first.
    if (i > 0 && at[i] - at[i - 1] == at[1] - at[0]) ++sideBySide;
  }
  // All but where a block ends.
  EXPECT_GE(sideBySide, at.size() - 3);
  EXPECT_EQ((at[1] - at[0]) % 64, 0U);

  // Handed from one list to the other, a record keeps its room.
  auto second = std::next(records.begin());
  others.splice(others.end(), records, second);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&others.front()), at[1]);
  others.clear();
  records.erase(records.begin());
  const std::uintptr_t again = reinterpret_cast<std::uintptr_t>(&records.emplace_back());
  const std::uintptr_t then = reinterpret_cast<std::uintptr_t>(&records.emplace_back());
  EXPECT_TRUE((again == at[0] && then == at[1]) || (again == at[1] && then == at[0]));
}

}  // namespace
}  // namespace engine
