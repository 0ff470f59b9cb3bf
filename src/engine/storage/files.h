// Whole files, read and replaced safely. Everything here throws std::system_error, naming the file.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// The storage layer's operations on the disk, each one counted: opening, reading, writing, syncing, closing,
/// renaming, removing, making a folder and locking. The plain one only counts; a test can stop all of them
/// from the Nth on, as if the power had gone then, or fail some in other ways.
class FileOperations {
 public:
  static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

  /// The one that every caller without a data folder of its own shares.
  static FileOperations& Plain();

  /// The operations from the `count`th on (counted from 0, from now) fail with EIO and change nothing.
  /// `stopping`, if given, is called before the first of them: a test may end the process there.
  void StopAfter(std::int64_t count, std::function<void()> stopping = {}) {
    _stopping = std::move(stopping);
    _stopAt = _done + count;
  }
  /// How many have been done or refused since this object was made.
  std::int64_t Done() const { return _done; }

  /// Opening this file to read fails with EACCES, as a permission stops a user who is not the superuser.
  void MakeUnreadable(const std::filesystem::path& path);
  /// Locking fails with this error.
  void FailLocks(int error) { _lockError = error; }

  /// Counts one operation on `path`, and throws if it is to fail.
  void Step(const std::filesystem::path& path);
  bool IsUnreadable(const std::filesystem::path& path) const;
  int LockError() const { return _lockError; }

 private:
  std::atomic<std::int64_t> _done = 0;
  std::atomic<std::int64_t> _stopAt = Never;
  std::atomic<int> _lockError = 0;
  std::function<void()> _stopping;
  mutable std::mutex _mutex;
  std::set<std::filesystem::path> _unreadable;
};

/// Empty when there is no such file. A file of more than `maxBytes` throws a system_error with the code
/// std::errc::file_too_large, and a folder one with std::errc::is_a_directory.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max(),
                                    FileOperations& operations = FileOperations::Plain());

/// Writes `path` and then its backup, each through a temporary file, a sync, a rename and a sync of the
/// folder. Whenever the process or the power dies, one of the two holds the old bytes or the new, and the
/// other is whole or missing; once it returns, both hold the new. Missing folders are made.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 FileOperations& operations = FileOperations::Plain());
/// Removes the backup, then the file.
void RemoveFile(const std::filesystem::path& path, FileOperations& operations = FileOperations::Plain());
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to,
                FileOperations& operations = FileOperations::Plain());

/// Where the last good copy of a save is kept.
std::filesystem::path BackupOf(const std::filesystem::path& path);

}  // namespace engine
