// Counts the heap allocations that the main thread makes while a count is open. Nothing else is counted:
// the renderer's and the sound's threads allocate as they please.
#pragma once

#include <cstdint>

namespace dorvane::bench {

/// False where the allocator cannot be counted, as under the address sanitizer.
bool CanCountAllocations();

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  /// Those made since it opened.
  std::uint64_t Made() const;

 private:
  std::uint64_t _start;
};

}  // namespace dorvane::bench
