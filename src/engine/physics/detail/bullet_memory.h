// Bullet's memory. All through a step Bullet makes and drops blocks: the nodes of its trees as bodies move
// between them, and a sorted list of the pairs. What it drops is kept, by size, and handed out again, so that
// a step in play does not go to the heap for what the steps before it have given back. What the cubes of a
// cut bring into the world, and the solver's lists as they grow, is taken ahead when a world is made.
#pragma once

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <new>

namespace engine {

/// Routes Bullet's memory through the keeping allocator, and stocks it for a world. It must be in place
/// before Bullet makes anything, and stays for the process.
struct BulletMemory {
  BulletMemory();
};

/// For what the standard library makes around Bullet's things, such as a joint's shared record, so that it is
/// kept and handed out again as Bullet's own memory is.
template <typename T>
struct BulletAllocator {
  using value_type = T;
  BulletAllocator() = default;
  template <typename U>
  explicit(false) BulletAllocator(const BulletAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) {
    constexpr int Alignment = alignof(T) > 16 ? static_cast<int>(alignof(T)) : 16;
    void* memory = btAlignedAlloc(count * sizeof(T), Alignment);
    if (!memory) throw std::bad_alloc();
    return static_cast<T*>(memory);
  }
  void deallocate(T* memory, std::size_t /*count*/) { btAlignedFree(memory); }
  template <typename U>
  bool operator==(const BulletAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace engine
