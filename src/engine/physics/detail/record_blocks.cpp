#include "engine/physics/detail/record_blocks.h"

#include <cassert>

namespace engine {

void* RecordBlocks::Take(std::size_t size) {
  // Whole lines each, so that a record shares none with the next.
  size = (size + 63) / 64 * 64;
  assert(_size == 0 || _size == size);
  _size = size;
  if (!_free.empty()) {
    void* record = _free.back();
    _free.pop_back();
    return record;
  }
  if (_usedInLast == BlockRecords) {
    const std::size_t bytes = BlockRecords * size;
    _blocks.emplace_back(static_cast<std::byte*>(::operator new[](bytes, Alignment)));
    // Room for every record to be given back without the list of free ones growing then.
    _free.reserve(_blocks.size() * BlockRecords);
    _usedInLast = 0;
  }
  return _blocks.back().get() + _size * _usedInLast++;
}

}  // namespace engine
