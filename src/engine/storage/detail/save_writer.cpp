/*
 * Puts replace each other by path in `_waiting`, and one thread takes the whole batch and writes
 * it with the mutex released, so that a Put does not wait for the disk. Files that fail go to
 * `_failed` and join the next batch. One condition variable serves both sides: it wakes the thread
 * for work, and Flush when the thread is idle.
 */
#include "engine/storage/detail/save_writer.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

SaveWriter::SaveWriter(FileOperations& operations, std::function<void(const std::exception&)> onFailure)
    : _operations(operations), _onFailure(std::move(onFailure)), _thread(&SaveWriter::Work, this) {}

SaveWriter::~SaveWriter() {
  // Work returns on `_closing` without looking at `_waiting`, so the flush has to come first.
  Flush();
  {
    const std::lock_guard lock(_mutex);
    _closing = true;
  }
  _changed.notify_all();
  _thread.join();
}

void SaveWriter::Put(const std::filesystem::path& path, std::optional<std::string> bytes) {
  const std::lock_guard lock(_mutex);
  _waiting[path] = std::move(bytes);
  _changed.notify_all();
}

void SaveWriter::Flush() {
  std::unique_lock lock(_mutex);
  // An empty `_waiting` is not enough, as the thread may still be writing the batch it took.
  const auto idle = [this] { return !_busy && _waiting.empty(); };
  _changed.wait(lock, idle);
  // Gives what failed one more try: the thread sleeps while only `_failed` has entries.
  _waiting.merge(_failed);
  _changed.notify_all();
  _changed.wait(lock, idle);
}

std::vector<std::filesystem::path> SaveWriter::Unwritten() {
  const std::lock_guard lock(_mutex);
  std::vector<std::filesystem::path> paths;
  for (const auto& [path, bytes] : _failed) paths.push_back(path);
  for (const auto& [path, bytes] : _waiting) paths.push_back(path);
  return paths;
}

void SaveWriter::Work() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _changed.wait(lock, [this] { return _closing || !_waiting.empty(); });
    if (_closing) return;
    Files files = std::exchange(_waiting, {});
    // A newer version that waits replaces the one that failed.
    files.merge(std::exchange(_failed, {}));
    _busy = true;
    lock.unlock();
    files = Write(files);
    lock.lock();
    _failed = std::move(files);
    _busy = false;
    _changed.notify_all();
  }
}

SaveWriter::Files SaveWriter::Write(const Files& files) {
  Files failed;
  for (auto& [path, bytes] : files) {
    try {
      if (bytes) {
        ReplaceFile(path, *bytes, _operations);
      } else {
        RemoveFile(path, _operations);
      }
      if (_failing.erase(path) > 0 && _failing.empty()) LogInfo("Saves land again");
    } catch (const std::exception& error) {
      // If one file fails and then a second, one call is made; the news that saves land again
      // waits until both are written or removed.
      if (_failing.empty()) _onFailure(error);
      _failing.insert(path);
      failed.emplace(path, bytes);
    }
  }
  return failed;
}

}  // namespace engine
