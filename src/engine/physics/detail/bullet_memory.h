// Bullet's memory. All through a step Bullet makes and drops blocks: the nodes of its trees as bodies move
// between them, and a sorted list of the pairs. What it drops is kept, by size, and handed out again, so that
// a step in play does not go to the heap for what the steps before it have given back.
#pragma once

namespace engine {

/// Routes Bullet's memory through the keeping allocator. It must be in place before Bullet makes anything,
/// and stays for the process.
struct BulletMemory {
  BulletMemory();
};

}  // namespace engine
