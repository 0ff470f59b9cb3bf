#include "bench/allocations.h"

#include <cstddef>

namespace {

// Only this thread's calls are counted, and only while a count is open; a thread-local in the executable
// needs no allocation of its own to be reached.
thread_local int openCounts = 0;
thread_local std::uint64_t made = 0;

}  // namespace

#ifndef __SANITIZE_ADDRESS__

namespace {

void Note() {
  if (openCounts > 0) ++made;
}

}  // namespace

// The C library's own allocator, under the names it keeps for those who stand in front of it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) {
  Note();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  Note();
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  Note();
  return __libc_realloc(block, size);
}
void free(void* block) { __libc_free(block); }
}

#endif

namespace dorvane::bench {

bool CanCountAllocations() {
#ifdef __SANITIZE_ADDRESS__
  return false;
#else
  return true;
#endif
}

AllocationCount::AllocationCount() : _start(made) { ++openCounts; }

AllocationCount::~AllocationCount() { --openCounts; }

std::uint64_t AllocationCount::Made() const { return made - _start; }

}  // namespace dorvane::bench
