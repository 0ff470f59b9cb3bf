// Room for records that come and go one at a time, taken from blocks of their own in the order they come.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace engine {

/// Records made one after another lie side by side, rather than among whatever else was made between them,
/// so that a pass over them in that order reads on from one into the next. Room given back is taken again
/// before a block is begun.
class RecordBlocks {
 public:
  RecordBlocks() = default;
  RecordBlocks(const RecordBlocks&) = delete;
  RecordBlocks& operator=(const RecordBlocks&) = delete;

  /// Every record of these blocks has this size; the first to be taken sets it.
  void* Take(std::size_t size);
  void Give(void* record) { _free.push_back(record); }

 private:
  struct Free {
    void operator()(std::byte* block) const { ::operator delete[](block, Alignment); }
  };
  static constexpr std::align_val_t Alignment{64};
  static constexpr std::size_t BlockRecords = 128;
  std::vector<std::unique_ptr<std::byte[], Free>> _blocks;
  std::size_t _size = 0, _usedInLast = BlockRecords;
  std::vector<void*> _free;
};

/// For a container whose elements are each their own allocation, such as a list, and whose records should
/// lie together. Containers with the same blocks can hand their elements to each other.
template <class T>
struct InRecordBlocks {
  using value_type = T;
  explicit InRecordBlocks(RecordBlocks& blocks) : blocks(&blocks) {}
  template <class U>
  InRecordBlocks(const InRecordBlocks<U>& other) : blocks(other.blocks) {}

  T* allocate(std::size_t count) {
    if (count != 1) return std::allocator<T>().allocate(count);
    return static_cast<T*>(blocks->Take(sizeof(T)));
  }
  void deallocate(T* record, std::size_t count) {
    if (count != 1) return std::allocator<T>().deallocate(record, count);
    blocks->Give(record);
  }
  template <class U>
  bool operator==(const InRecordBlocks<U>& other) const {
    return blocks == other.blocks;
  }

  RecordBlocks* blocks;
};

}  // namespace engine
