// The thread that writes saves. Of several versions of one file that are waiting, only the last is written:
// each write leaves the file and its backup both holding it.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/files.h"

namespace engine {

class SaveWriter {
 public:
  /// `onFailure` is called on the writer's thread each time that saving stops working: when a file fails
  /// while none other is failing. Not again until every one has been written.
  SaveWriter(FileOperations& operations, std::function<void(const std::exception&)> onFailure);
  /// Writes all that is waiting first.
  ~SaveWriter();

  /// No bytes: removes the file.
  void Put(const std::filesystem::path& path, std::optional<std::string> bytes);
  void Flush();
  /// What could not be written, as of the last attempt.
  std::vector<std::filesystem::path> Unwritten();

 private:
  using Files = std::map<std::filesystem::path, std::optional<std::string>>;
  void Work();
  /// Returns the files that could not be written.
  Files Write(const Files& files);

  FileOperations& _operations;
  std::function<void(const std::exception&)> _onFailure;
  std::mutex _mutex;
  std::condition_variable _changed;
  Files _waiting;
  /// Tried again with every later save and flush: the disk may have room by then.
  Files _failed;
  /// Those that failed at their last attempt. Only the writer's thread uses it.
  std::set<std::filesystem::path> _failing;
  bool _busy = false;
  bool _closing = false;
  std::thread _thread;
};

}  // namespace engine
