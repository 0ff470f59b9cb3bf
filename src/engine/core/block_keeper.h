// Memory that play takes and gives back over and over. A keeper holds on to blocks given back, by size, and
// hands them out again, so that what a step or a frame drops and takes again does not go to the heap. What is
// first needed in play can be taken ahead in two ways: as a reserve of bytes, cut into blocks as they are
// first asked for, where the sizes are known only then (a routine's frame); or as a stock of blocks of a size
// known beforehand (the parts of a moving body).
#pragma once

#include <array>
#include <cstddef>

namespace engine {

/// Not shared between threads: each user keeps one a thread.
class BlockKeeper {
 public:
  /// At most `mostKept` blocks are kept of each size; more would only hold memory. `reserve` bytes are set
  /// aside at once, and small blocks are cut from them, while they last, before the heap is asked; those are
  /// kept whatever their number, and must come back to this keeper.
  explicit BlockKeeper(int mostKept, std::size_t reserve = 0);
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
  bool IsReserved(const void* block) const;

  struct FreeBlock {
    FreeBlock* next;
  };
  std::array<FreeBlock*, Classes> _kept{};
  std::array<int, Classes> _counts{};
  std::array<int, Classes> _mostKept{};
  char* _reserve = nullptr;
  std::size_t _reserveSize = 0;
  std::size_t _reserveUsed = 0;
};

}  // namespace engine
