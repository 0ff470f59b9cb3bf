// The thread that writes saves. Of several versions of one file that are waiting, only the last is written.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class SaveWriter {
 public:
  /// `onFailure` is called on the writer's thread.
  explicit SaveWriter(std::function<void(const std::exception&)> onFailure);
  /// Writes all that is waiting first.
  ~SaveWriter();

  /// No bytes: removes the file.
  void Put(const std::filesystem::path& path, std::optional<std::string> bytes);
  void Flush();

 private:
  using Files = std::map<std::filesystem::path, std::optional<std::string>>;
  void Work();
  /// Returns the files that could not be written.
  Files Write(const Files& files) const;

  std::function<void(const std::exception&)> _onFailure;
  std::mutex _mutex;
  std::condition_variable _changed;
  Files _waiting;
  /// Tried again with every later save and flush: the disk may have room by then.
  Files _failed;
  bool _busy = false;
  bool _closing = false;
  std::thread _thread;
};

}  // namespace engine
