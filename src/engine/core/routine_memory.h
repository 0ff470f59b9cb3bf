// What routines take while they run, their frames, their tasks and the stacks of routines within routines,
// comes from one keeper for each thread, which holds on to it by size when a routine ends and hands it to the
// next. A level starts and ends the same few routines over and over, so a routine started in play need not go
// to the heap; neither need the first ones, which the keeper's reserve serves. A block goes back on the
// thread that took it, which is the one that runs the routine.
#pragma once

#include <cstddef>

namespace engine::routine_memory {

/// Throws std::bad_alloc when there is none.
void* Take(std::size_t size);
/// `size` is the one the block was taken with.
void Give(void* block, std::size_t size) noexcept;

/// Lets a standard container that a routine's task keeps take its room from the same keeper.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>& /*other*/) {}
  T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Give(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace engine::routine_memory
