#include "engine/core/routine_memory.h"

#include <new>

#include "engine/core/block_keeper.h"
#include "engine/core/routine.h"

namespace engine {
namespace {

/// Enough for the routines of a busy moment, such as the cubes of one swing; more would only hold memory.
constexpr int MostKept = 64;
/// Set aside as a thread starts its first routine, so that the first routines of each size, such as those of
/// a launch's first cuts, need not go to the heap either. Over the first 200 levels, at most some 220
/// routines run at once, and the most ever held of each size of frame, task and stack is about 86 KB in all;
/// this holds that with room.
constexpr std::size_t ReserveBytes = std::size_t{128} << 10;

/// Never destroyed: routines of objects that outlive the thread's own ending may still give blocks back.
BlockKeeper& TheKeeper() {
  static thread_local auto* keeper = new BlockKeeper(MostKept, ReserveBytes);
  return *keeper;
}

}  // namespace

namespace routine_memory {

void* Take(std::size_t size) {
  if (void* block = TheKeeper().Take(size)) return block;
  throw std::bad_alloc();
}

void Give(void* block, std::size_t size) noexcept { TheKeeper().Give(block, size); }

}  // namespace routine_memory

void* Routine::promise_type::operator new(std::size_t size) { return routine_memory::Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  routine_memory::Give(frame, size);
}

}  // namespace engine
