/*
 * Keeps returned blocks on one linked list per size class, with the link stored inside the free
 * block itself. Take pops from the list that Give pushes to, and turns to the heap when the list
 * is empty or the size is past the largest class. _counts must match the list lengths, since Give
 * and Stock judge by it whether a list is full.
 */
#include "engine/core/block_keeper.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <utility>

namespace engine {

int BlockKeeper::ClassOf(std::size_t size) {
  if (size <= SmallMost) return static_cast<int>((size + Step - 1) / Step) - 1;
  // 4096 bytes give class 128 and 4097 give 129: taking one off keeps an exact power of two in the
  // lower class.
  return SmallClasses + std::bit_width(size - 1) - LargeBits;
}

std::size_t BlockKeeper::ClassSize(int sizeClass) {
  if (sizeClass < SmallClasses) return static_cast<std::size_t>(sizeClass + 1) * Step;
  return std::size_t{1} << (sizeClass - SmallClasses + LargeBits);
}

BlockKeeper::~BlockKeeper() {
  for (FreeBlock* block : _kept) {
    while (block) std::free(std::exchange(block, block->next));
  }
}

void* BlockKeeper::Take(std::size_t size) {
  const int sizeClass = ClassOf(size);
  if (sizeClass >= Classes) return std::malloc(size);
  auto& kept = _kept[static_cast<std::size_t>(sizeClass)];
  if (FreeBlock* block = kept) {
    kept = block->next;
    --_counts[static_cast<std::size_t>(sizeClass)];
    return block;
  }
  // The full class size, since the block may later serve a larger request of its class.
  return std::malloc(ClassSize(sizeClass));
}

void BlockKeeper::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  const int sizeClass = ClassOf(size);
  if (sizeClass >= Classes ||
      _counts[static_cast<std::size_t>(sizeClass)] >= _mostKept[static_cast<std::size_t>(sizeClass)])
    return std::free(block);
  ++_counts[static_cast<std::size_t>(sizeClass)];
  auto& kept = _kept[static_cast<std::size_t>(sizeClass)];
  kept = new (block) FreeBlock{kept};
}

void BlockKeeper::Stock(std::size_t size, int count) {
  const int sizeClass = ClassOf(size);
  if (sizeClass >= Classes) return;
  auto& most = _mostKept[static_cast<std::size_t>(sizeClass)];
  // Raised first: at the old limit Give would free the new blocks and the loop would not end.
  most = std::max(most, count);
  while (_counts[static_cast<std::size_t>(sizeClass)] < count) {
    void* block = std::malloc(ClassSize(sizeClass));
    if (!block) throw std::bad_alloc();
    Give(block, size);
  }
}

}  // namespace engine
