#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/detail/save_writer.h"
#include "engine/storage/files.h"

namespace engine {

namespace fs = std::filesystem;

DataFolder::DataFolder() = default;

DataFolder::DataFolder(fs::path folder) : _folder(std::move(folder)) {
  try {
    Claim();
    _writer = std::make_unique<SaveWriter>([this](const std::exception& error) { ReportUnwritable(error); });
  } catch (const std::exception& error) {
    ReportUnwritable(error);
  }
}

DataFolder::~DataFolder() {
  _writer.reset();
  if (_lockFile >= 0) ::close(_lockFile);
}

fs::path DataFolder::UsersDefault(const std::string& program) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / program;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : ".";
  }
  return fs::path(home) / ".local/share" / program;
}

// The system lets go of the lock however the process ends, so none is ever left stale.
void DataFolder::Claim() {
  fs::create_directories(_folder);
  _lockFile = ::open((_folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (_lockFile < 0) throw std::system_error(errno, std::generic_category());
  if (::flock(_lockFile, LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("another copy of the game is using it");
  }
}

void DataFolder::ReportUnwritable(const std::exception& error) {
  if (!_reported.exchange(true))
    LogError("Progress cannot be saved in {}: {}", _folder.string(), error.what());
}

bool DataFolder::Load(const std::string& name, const Reader& read) {
  if (const auto changed = _changed.find(name); changed != _changed.end()) {
    if (changed->second) read(*changed->second);
    return changed->second.has_value();
  }
  if (!Exists(name)) return false;

  const fs::path path = _folder / name;
  if (LoadFromDisk(path, read)) return true;
  if (!LoadFromDisk(BackupOf(path), read)) return false;
  if (IsWritable()) {
    std::error_code error;
    fs::rename(BackupOf(path), path, error);
  }
  return true;
}

bool DataFolder::LoadFromDisk(const fs::path& path, const Reader& read) {
  try {
    const std::optional<std::string> bytes = ReadFile(path);
    if (bytes) read(*bytes);
    return bytes.has_value();
  } catch (const std::exception& error) {
    LogWarning("{} is damaged: {}", path.string(), error.what());
    if (IsWritable()) SetAside(path);
    return false;
  }
}

void DataFolder::SetAside(const fs::path& path) {
  try {
    fs::path aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number)
      aside = fmt::format("{}.damaged{}", path.string(), number);
    fs::rename(path, aside);
  } catch (const std::exception& error) {
    ReportUnwritable(error);
    _writer.reset();
  }
}

void DataFolder::Save(const std::string& name, std::string bytes) { Put(name, std::move(bytes)); }
void DataFolder::Remove(const std::string& name) { Put(name, std::nullopt); }

void DataFolder::Put(const std::string& name, std::optional<std::string> bytes) {
  if (_writer) _writer->Put(_folder / name, bytes);
  _changed[name] = std::move(bytes);
}

bool DataFolder::Exists(const std::string& name) const {
  if (const auto changed = _changed.find(name); changed != _changed.end()) return changed->second.has_value();
  std::error_code error;
  return !_folder.empty() && fs::exists(_folder / name, error);
}

void DataFolder::Flush() {
  if (_writer) _writer->Flush();
}

}  // namespace engine
