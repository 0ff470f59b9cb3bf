#include "engine/physics/detail/bullet_memory.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAlignedAllocator.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>

#include "engine/core/block_keeper.h"
#include "engine/physics/detail/roomy_world.h"

namespace engine {
namespace {

/// Enough for what a step drops and takes again, of a size that is not stocked. More would hand a level's new
/// things out scattered over the old ones' places, where the heap gives them side by side.
constexpr int MostKept = 32;

/// Bullet gives a block back without its size, so the size goes in front of it, with how far in front the
/// block begins. That room keeps a block as aligned as the heap's own; one asked to be aligned further takes
/// more.
struct Header {
  std::size_t taken, offset;
};
constexpr std::size_t HeaderSize = 16;
static_assert(sizeof(Header) <= HeaderSize);

/// What Bullet asks of all that it makes.
constexpr std::size_t BulletAlignment = 16;

constexpr std::size_t Taken(std::size_t size, std::size_t alignment) {
  return size + HeaderSize + (alignment > HeaderSize ? alignment : 0);
}

/// One for each thread, so that none waits for another; a block given back on another thread than it was
/// taken on is simply kept there. Never destroyed: Bullet may give back blocks while the process ends.
BlockKeeper& TheKeeper() {
  static thread_local auto* keeper = new BlockKeeper(MostKept);
  return *keeper;
}

void* Take(std::size_t size, int alignment) {
  const auto align = static_cast<std::size_t>(std::max(alignment, 1));
  const std::size_t taken = Taken(size, align);
  auto* block = static_cast<char*>(TheKeeper().Take(taken));
  if (!block) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(block) + HeaderSize;
  char* memory = block + (HeaderSize + (align - start % align) % align);
  new (memory - HeaderSize) Header{taken, static_cast<std::size_t>(memory - block)};
  return memory;
}

void* TakeUnaligned(std::size_t size) { return Take(size, 1); }

void Give(void* memory) {
  if (!memory) return;
  const Header header = *reinterpret_cast<Header*>(static_cast<char*>(memory) - HeaderSize);
  TheKeeper().Give(static_cast<char*>(memory) - header.offset, header.taken);
}

/// The parts that Bullet makes for a moving box, taken ahead for a busy level's worth: the cubes of a cut
/// come into the world faster than earlier cuts give theirs back, and the step that brings them in should not
/// wait for the heap. The rigid body itself lies in the body's record. About a third of a megabyte.
void StockMovingBoxes() {
  struct Part {
    std::size_t size;
    int each;
  };
  // A leaf of the broadphase's tree comes with a branch above it.
  for (const Part part :
       {Part{sizeof(btBoxShape), 1}, Part{sizeof(btDbvtProxy), 1}, Part{sizeof(btDbvtNode), 2}}) {
    TheKeeper().Stock(Taken(part.size, BulletAlignment), BusyLevelBodies * part.each);
  }
}

/// The lists of bodies, contacts and joints that the solver gathers island by island begin empty in each
/// world and double as the batches grow, over the first cuts of a level; blocks for each of their sizes, up
/// to a busy level's worth, are kept ready. Other lists of Bullet's that live on take blocks of those sizes
/// too, so there are a few more than the solver's three. About 250 kilobytes.
void StockIslandLists() {
  constexpr int Lists = 8;
  for (std::size_t count = 1; count <= BusyLevelBodies; count *= 2) {
    TheKeeper().Stock(Taken(count * sizeof(void*), BulletAlignment), Lists);
  }
}

}  // namespace

BulletMemory::BulletMemory() {
  static const bool installed = [] {
    btAlignedAllocSetCustom(TakeUnaligned, Give);
    btAlignedAllocSetCustomAligned(Take, Give);
    return true;
  }();
  (void)installed;
  // Topped up for each world: what the last one held has come back by now, and the new one begins empty.
  StockMovingBoxes();
  StockIslandLists();
}

}  // namespace engine
