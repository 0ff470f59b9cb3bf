#include "engine/physics/detail/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include "engine/core/block_keeper.h"

namespace engine {
namespace {

/// Enough for what a step drops and takes again. More would hand a level's new bodies out scattered over
/// the old ones' places, where the heap gives them side by side.
constexpr int MostKept = 32;
/// Bullet gives a block back without its size, so the size goes in front of it, in room that keeps the block
/// as aligned as the heap's own.
constexpr std::size_t HeaderSize = 16;
static_assert(sizeof(std::size_t) <= HeaderSize);

/// One for each thread, so that none waits for another; a block given back on another thread than it was
/// taken on is simply kept there. Never destroyed: Bullet may give back blocks while the process ends.
BlockKeeper& TheKeeper() {
  static thread_local auto* keeper = new BlockKeeper(MostKept);
  return *keeper;
}

void* Take(std::size_t size) {
  auto* block = static_cast<char*>(TheKeeper().Take(size + HeaderSize));
  if (!block) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = size + HeaderSize;
  return block + HeaderSize;
}

void Give(void* memory) {
  if (!memory) return;
  char* block = static_cast<char*>(memory) - HeaderSize;
  TheKeeper().Give(block, *reinterpret_cast<std::size_t*>(block));
}

}  // namespace

BulletMemory::BulletMemory() {
  static const bool installed = [] {
    TheKeeper();
    btAlignedAllocSetCustom(Take, Give);
    return true;
  }();
  (void)installed;
}

}  // namespace engine
