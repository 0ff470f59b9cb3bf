/*
 * Checks that, while a BulletMemory lives, Bullet's aligned allocator gives blocks at the
 * alignment asked for and takes them back.
 */
#include "engine/physics/detail/bullet_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

TEST(BulletMemory, HandsOutBlocksAsAlignedAsAskedAndTakesThemBack) {
  const BulletMemory memory;
  for (const int alignment : {1, 16, 64, 256}) {
    for (const std::size_t size : {1U, 100U, 3000U}) {
      void* block = btAlignedAlloc(size, alignment);
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % static_cast<std::uintptr_t>(alignment), 0U)
          << size << " bytes aligned to " << alignment;
      // Writing each byte shows that the whole size can be used.
      std::memset(block, 0xab, size);
      btAlignedFree(block);
    }
  }
}

}  // namespace
}  // namespace engine
