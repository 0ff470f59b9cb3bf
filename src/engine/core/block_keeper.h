// Memory that play takes and gives back over and over. A keeper holds on to blocks given back, by size, and
// hands them out again, so that what a step or a frame drops and takes again does not go to the heap.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

/// Not shared between threads: each user keeps one a thread.
class BlockKeeper {
 public:
  /// At most `mostKept` blocks are kept of each size; more would only hold memory.
  explicit BlockKeeper(int mostKept) { _mostKept.fill(mostKept); }
  ~BlockKeeper();
  BlockKeeper(const BlockKeeper&) = delete;
  BlockKeeper& operator=(const BlockKeeper&) = delete;

  /// A block of at least `size` bytes, as aligned as the heap's own; null when the heap has none.
  void* Take(std::size_t size);
  /// `size` is the one the block was taken with.
  void Give(void* block, std::size_t size) noexcept;
  /// Takes `count` blocks of `size` bytes from the heap now, ahead of the moment they are needed, and keeps
  /// as many of that size from then on. Fewer are taken when some are kept already; none past the largest
  /// size, which are never kept.
  void Stock(std::size_t size, int count);

 private:
  /// Small blocks go by steps of 16 bytes, so that what is taken together lies as close together as the heap
  /// would put it; larger ones by powers of two up to half a megabyte, and larger still straight to the heap.
  static constexpr std::size_t Step = 16, SmallMost = 2048;
  static constexpr int SmallClasses = SmallMost / Step, LargeBits = 12;
  static constexpr int Classes = SmallClasses + 20 - LargeBits;

  static int ClassOf(std::size_t size);
  static std::size_t ClassSize(int sizeClass);

  struct FreeBlock {
    FreeBlock* next;
  };
  std::array<FreeBlock*, Classes> _kept{};
  std::array<int, Classes> _counts{};
  std::array<int, Classes> _mostKept{};
};

}  // namespace engine
