/*
 * Reads, replaces and removes whole files, writing a new version beside the old one before it
 * takes its place. OpenFile wraps one descriptor and turns failed calls into exceptions;
 * WriteWhole uses it to fill a temporary file, and ReplaceFile does this for the file and then its
 * backup, syncing the folder after each. The steps that read or change the disk first pass through
 * FileOperations::Step, which counts them and can refuse them.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <utility>

#include <fmt/core.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int error, const fs::path& path) {
  throw std::system_error(error, std::generic_category(), path.string());
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags, FileOperations& operations)
      : _path(path), _operations(operations) {
    _operations.Step(path);
    if ((flags & O_ACCMODE) == O_RDONLY && _operations.IsUnreadable(path)) Fail(EACCES, path);
    _file = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
    Check(_file);
  }
  ~OpenFile() {
    if (_file >= 0) ::close(_file);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll(std::uintmax_t maxBytes) {
    _operations.Step(_path);
    struct stat status {};
    Check(::fstat(_file, &status));
    // A folder can be opened for reading without an error, so it is told apart here.
    if (S_ISDIR(status.st_mode)) Fail(EISDIR, _path);
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) TooLarge(maxBytes);
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const auto count = Transfer([&] { return ::read(_file, chunk.data(), chunk.size()); })) {
      bytes.append(chunk.data(), count);
      // It may have grown since.
      if (bytes.size() > maxBytes) TooLarge(maxBytes);
    }
    return bytes;
  }
  void WriteAll(std::string_view bytes) {
    _operations.Step(_path);
    while (!bytes.empty()) {
      // One call may write less than it was given; the rest goes round again.
      bytes.remove_prefix(Transfer([&] { return ::write(_file, bytes.data(), bytes.size()); }));
    }
  }
  void SyncAndClose() {
    _operations.Step(_path);
    // Some file systems have no way to sync a folder.
    if (::fsync(_file) < 0 && errno != EINVAL) Check(-1);
    _operations.Step(_path);
    // The descriptor is given up before the result is checked, so the destructor does not close it
    // a second time if closing fails.
    Check(::close(std::exchange(_file, -1)));
  }

 private:
  void Check(ssize_t result) const {
    if (result < 0) Fail(errno, _path);
  }
  [[noreturn]] void TooLarge(std::uintmax_t maxBytes) const {
    throw std::system_error(std::make_error_code(std::errc::file_too_large),
                            fmt::format("{} is larger than {} bytes", _path.string(), maxBytes));
  }

  template <class Call>
  size_t Transfer(Call call) const {
    ssize_t count = call();
    while (count < 0 && errno == EINTR) count = call();
    Check(count);
    return static_cast<size_t>(count);
  }

  fs::path _path;
  FileOperations& _operations;
  int _file = -1;
};

bool IsThere(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

void MakeFolders(const fs::path& folder, FileOperations& operations) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  operations.Step(folder);
  fs::create_directories(folder);
}

void SyncFolder(const fs::path& folder, FileOperations& operations) {
  // A rename is recorded in the folder, so syncing the file alone might not keep it through a
  // power cut.
  OpenFile(folder, O_RDONLY | O_DIRECTORY, operations).SyncAndClose();
}

void Remove(const fs::path& path, FileOperations& operations) {
  if (!IsThere(path)) return;
  operations.Step(path);
  fs::remove(path);
}

/// Through a temporary file, so that `path` always holds its old bytes or the new.
void WriteWhole(const fs::path& path, std::string_view bytes, FileOperations& operations) {
  // The temporary file is in the same folder, so that the rename can replace the old file in one
  // step. O_TRUNC clears what an interrupted write may have left under this name.
  const fs::path temporary = fs::path(path) += ".new";
  {
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC, operations);
    file.WriteAll(bytes);
    file.SyncAndClose();
  }
  RenameFile(temporary, path, operations);
}

}  // namespace

FileOperations& FileOperations::Plain() {
  static FileOperations plain;
  return plain;
}

void FileOperations::MakeUnreadable(const fs::path& path) {
  const std::lock_guard lock(_mutex);
  _unreadable.insert(fs::absolute(path).lexically_normal());
}

bool FileOperations::IsUnreadable(const fs::path& path) const {
  const std::lock_guard lock(_mutex);
  // Both sides are made absolute and normal, so that a/../b and b match.
  return !_unreadable.empty() && _unreadable.contains(fs::absolute(path).lexically_normal());
}

void FileOperations::Step(const fs::path& path) {
  // Each call takes its own number. With 5 done, StopAfter(2) sets `_stopAt` to 7: numbers 5 and 6
  // pass, 7 calls `_stopping` and fails, and later ones fail without that call.
  const std::int64_t number = _done++;
  if (number < _stopAt) return;
  if (number == _stopAt && _stopping) _stopping();
  Fail(EIO, path);
}

std::optional<std::string> ReadFile(const fs::path& path, std::uintmax_t maxBytes,
                                    FileOperations& operations) {
  try {
    return OpenFile(path, O_RDONLY, operations).ReadAll(maxBytes);
  } catch (const std::system_error& error) {
    const std::error_code code = error.code();
    // The second code means that part of the path is not a folder, so no such file can exist. An
    // existing empty file gives an empty string instead.
    if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory) return {};
    throw;
  }
}

void ReplaceFile(const fs::path& path, std::string_view bytes, FileOperations& operations) {
  const fs::path folder = fs::absolute(path).parent_path();
  MakeFolders(folder, operations);
  WriteWhole(path, bytes, operations);
  SyncFolder(folder, operations);
  // The backup is touched once the new file and its name have been synced; until then it keeps its
  // earlier bytes to fall back on.
  WriteWhole(BackupOf(path), bytes, operations);
  SyncFolder(folder, operations);
}

void RemoveFile(const fs::path& path, FileOperations& operations) {
  // If a stop comes between the two, the file is still there with its bytes, as before the
  // removal.
  Remove(BackupOf(path), operations);
  Remove(path, operations);
  const fs::path folder = fs::absolute(path).parent_path();
  std::error_code error;
  // A file that was never saved may have no folder, and opening that to sync it would throw.
  if (fs::is_directory(folder, error)) SyncFolder(folder, operations);
}

void RenameFile(const fs::path& from, const fs::path& to, FileOperations& operations) {
  operations.Step(from);
  fs::rename(from, to);
}

fs::path BackupOf(const fs::path& path) { return fs::path(path) += ".bak"; }

}  // namespace engine
