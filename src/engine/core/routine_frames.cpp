// The keeper of routine frames. A frame's size is fixed by its routine, so frames of one routine always
// fit each other, and a level starts and ends the same few routines over and over.
#include <array>
#include <new>

#include "engine/core/routine.h"

namespace engine {
namespace {

/// Frames go by steps of 16 bytes up to a kilobyte; larger ones are rare and go straight to the heap.
constexpr std::size_t Step = 16, LargestKept = 1024;
constexpr std::size_t Classes = LargestKept / Step;
/// Enough for the routines of a busy moment, such as the cubes of one swing; more would only hold memory.
constexpr int MostKept = 64;

struct FreeFrame {
  FreeFrame* next;
};

class FrameKeeper {
 public:
  void* Take(std::size_t size) {
    if (size > LargestKept) return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    if (FreeFrame* frame = _kept[sizeClass]) {
      _kept[sizeClass] = frame->next;
      --_counts[sizeClass];
      return frame;
    }
    return ::operator new(Room(sizeClass));
  }

  void Give(void* memory, std::size_t size) noexcept {
    if (size > LargestKept) return ::operator delete(memory, size);
    const std::size_t sizeClass = ClassOf(size);
    if (_counts[sizeClass] == MostKept) return ::operator delete(memory, Room(sizeClass));
    ++_counts[sizeClass];
    _kept[sizeClass] = new (memory) FreeFrame{_kept[sizeClass]};
  }

 private:
  static std::size_t ClassOf(std::size_t size) { return (size + Step - 1) / Step - 1; }
  static std::size_t Room(std::size_t sizeClass) { return (sizeClass + 1) * Step; }

  std::array<FreeFrame*, Classes> _kept{};
  std::array<int, Classes> _counts{};
};

/// One for each thread, so that none waits for another; a frame ends on the thread that runs its routine.
/// Never destroyed: routines of objects that outlive the thread's own ending may still give frames back.
FrameKeeper& TheKeeper() {
  static thread_local FrameKeeper* keeper = new FrameKeeper;
  return *keeper;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return TheKeeper().Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  TheKeeper().Give(frame, size);
}

}  // namespace engine
