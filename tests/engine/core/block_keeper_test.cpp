/*
 * Takes blocks from a BlockKeeper, gives them back with the size they were taken with, and
 * compares addresses to see which ones are handed out again.
 */
#include "engine/core/block_keeper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using engine::BlockKeeper;

TEST(BlockKeeper, HandsABlockBackOutForBlocksOfItsSize) {
  BlockKeeper keeper(1);
  void* first = keeper.Take(40);
  void* second = keeper.Take(40);
  std::memset(first, 1, 40);
  keeper.Give(first, 40);
  keeper.Give(second, 40);
  void* larger = keeper.Take(64);
  EXPECT_NE(larger, first) << "a larger size has blocks of its own";
  void* again = keeper.Take(33);
  EXPECT_EQ(again, first) << "33 bytes go in the same room as 40";
  keeper.Give(larger, 64);
  keeper.Give(again, 33);
}

TEST(BlockKeeper, GivesBlocksPastItsLargestSizeStraightBack) {
  BlockKeeper keeper(4);
  constexpr std::size_t Huge = std::size_t{1} << 21;
  void* block = keeper.Take(Huge);
  ASSERT_NE(block, nullptr);
  // Writes over the whole block, to show that all of its 2 MiB can be used.
  std::memset(block, 0, Huge);
  keeper.Give(block, Huge);
  // Giving back a null pointer must be accepted.
  keeper.Give(nullptr, 16);
}

TEST(BlockKeeper, KeepsAsManyGivenBackAsItWasStockedWith) {
  BlockKeeper keeper(1);
  keeper.Stock(40, 3);
  std::set<void*> stocked;
  // Sets are compared because only which blocks come back matters, not their order. Three
  // different addresses must return, so keeping fewer than three would make the result depend on
  // the allocator.
  for (int i = 0; i < 3; ++i) stocked.insert(keeper.Take(40));
  for (void* block : stocked) keeper.Give(block, 40);
  std::set<void*> again;
  for (int i = 0; i < 3; ++i) again.insert(keeper.Take(40));
  EXPECT_EQ(again, stocked) << "the stock is handed out, and all of it kept again";
  for (void* block : again) keeper.Give(block, 40);
}
