#include "engine/physics/detail/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

/// Small blocks go by steps of 16 bytes, so that bodies lie as close together as the heap would put them;
/// larger ones by powers of two, up to half a megabyte, and larger still straight to the heap.
constexpr std::size_t Step = 16, SmallMost = 2048;
constexpr int SmallClasses = SmallMost / Step, LargeBits = 12, Classes = SmallClasses + 20 - LargeBits;
/// Enough for what a step drops and takes again. More would hand a level's new bodies out scattered over
/// the old ones' places, where the heap gives them side by side.
constexpr int MostKept = 32;
/// Keeps the block behind it as aligned as the heap's own.
constexpr std::size_t HeaderSize = 16;

struct Header {
  /// Classes or more for one that goes straight back to the heap.
  int sizeClass;
  Header* next;
};
static_assert(sizeof(Header) <= HeaderSize);

class Keeper {
 public:
  void* Take(std::size_t size) {
    const int sizeClass = ClassOf(size + HeaderSize);
    Header* block = nullptr;
    if (sizeClass < Classes) {
      block = _kept[static_cast<std::size_t>(sizeClass)];
      if (block) {
        _kept[static_cast<std::size_t>(sizeClass)] = block->next;
        --_counts[static_cast<std::size_t>(sizeClass)];
      }
    }
    if (!block) {
      const std::size_t room = sizeClass < Classes ? ClassSize(sizeClass) : size + HeaderSize;
      block = static_cast<Header*>(std::malloc(room));
      if (!block) return nullptr;
    }
    block->sizeClass = sizeClass;
    return reinterpret_cast<char*>(block) + HeaderSize;
  }

  void Give(void* memory) {
    if (!memory) return;
    auto* block = reinterpret_cast<Header*>(static_cast<char*>(memory) - HeaderSize);
    if (block->sizeClass >= Classes || _counts[static_cast<std::size_t>(block->sizeClass)] == MostKept)
      return std::free(block);
    ++_counts[static_cast<std::size_t>(block->sizeClass)];
    block->next = std::exchange(_kept[static_cast<std::size_t>(block->sizeClass)], block);
  }

 private:
  static int ClassOf(std::size_t room) {
    if (room <= SmallMost) return static_cast<int>((room + Step - 1) / Step) - 1;
    return SmallClasses + std::bit_width(room - 1) - LargeBits;
  }
  static std::size_t ClassSize(int sizeClass) {
    if (sizeClass < SmallClasses) return static_cast<std::size_t>(sizeClass + 1) * Step;
    return std::size_t{1} << (sizeClass - SmallClasses + LargeBits);
  }

  std::array<Header*, Classes> _kept{};
  std::array<int, Classes> _counts{};
};

/// One for each thread, so that none waits for another; a block given back on another thread than it was
/// taken on is simply kept there. Never destroyed: Bullet may give back blocks while the process ends.
Keeper& TheKeeper() {
  static thread_local Keeper* keeper = new Keeper;
  return *keeper;
}

}  // namespace

BulletMemory::BulletMemory() {
  static const bool installed = [] {
    TheKeeper();
    btAlignedAllocSetCustom([](std::size_t size) { return TheKeeper().Take(size); },
                            [](void* memory) { TheKeeper().Give(memory); });
    return true;
  }();
  (void)installed;
}

}  // namespace engine
