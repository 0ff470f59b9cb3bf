// The keeper of routine frames. A frame's size is fixed by its routine, so frames of one routine always
// fit each other, and a level starts and ends the same few routines over and over.
#include <new>

#include "engine/core/block_keeper.h"
#include "engine/core/routine.h"

namespace engine {
namespace {

/// Enough for the routines of a busy moment, such as the cubes of one swing; more would only hold memory.
constexpr int MostKept = 64;

/// One for each thread, so that none waits for another; a frame ends on the thread that runs its routine.
/// Never destroyed: routines of objects that outlive the thread's own ending may still give frames back.
BlockKeeper& TheKeeper() {
  static thread_local auto* keeper = new BlockKeeper(MostKept);
  return *keeper;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  if (void* frame = TheKeeper().Take(size)) return frame;
  throw std::bad_alloc();
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  TheKeeper().Give(frame, size);
}

}  // namespace engine
