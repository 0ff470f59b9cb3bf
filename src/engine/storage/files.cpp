#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : _path(path), _file(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {
    Check(_file);
  }
  ~OpenFile() {
    if (_file >= 0) ::close(_file);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll() {
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const auto count = Transfer([&] { return ::read(_file, chunk.data(), chunk.size()); })) {
      bytes.append(chunk.data(), count);
    }
    return bytes;
  }
  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      bytes.remove_prefix(Transfer([&] { return ::write(_file, bytes.data(), bytes.size()); }));
    }
  }
  void SyncAndClose() {
    // Some file systems have no way to sync a folder.
    if (::fsync(_file) < 0 && errno != EINVAL) Check(-1);
    Check(::close(std::exchange(_file, -1)));
  }

 private:
  void Check(ssize_t result) const {
    if (result < 0) throw std::system_error(errno, std::generic_category(), _path.string());
  }

  template <class Call>
  size_t Transfer(Call call) const {
    ssize_t count = call();
    while (count < 0 && errno == EINTR) count = call();
    Check(count);
    return static_cast<size_t>(count);
  }

  fs::path _path;
  int _file;
};

/// A save matters more than its backup, so a failure here is let pass.
void KeepBackup(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return;
  fs::remove(BackupOf(path), error);
  fs::create_hard_link(path, BackupOf(path), error);
  if (error) fs::copy_file(path, BackupOf(path), error);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  try {
    return OpenFile(path, O_RDONLY).ReadAll();
  } catch (const std::system_error& error) {
    const std::error_code code = error.code();
    if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory) return {};
    throw;
  }
}

void ReplaceFile(const fs::path& path, std::string_view bytes, const std::function<void()>& afterStep) {
  const fs::path folder = fs::absolute(path).parent_path();
  const fs::path temporary = fs::path(path) += ".new";
  fs::create_directories(folder);

  OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  afterStep();
  file.WriteAll(bytes);
  afterStep();
  file.SyncAndClose();
  afterStep();
  KeepBackup(path);
  afterStep();
  fs::rename(temporary, path);
  afterStep();
  OpenFile(folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
}

fs::path BackupOf(const fs::path& path) { return fs::path(path) += ".bak"; }

}  // namespace engine
