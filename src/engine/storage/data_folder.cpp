/*
 * Keeps saves as byte strings under relative names, with memory in front of the disk. Saves and
 * removals go through Put, which records the new state in `_changed` and queues it with the
 * writer; Load asks `_changed` first, then the file, then its backup. `_writer` exists only while
 * this launch may write: the constructor makes it once the lock is taken, and SetAside drops it
 * when a damaged file cannot be moved.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/detail/save_writer.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsThere(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

DataFolder::DataFolder() = default;

// An exception from the claim or from starting the writer ends here, and the object still works
// from memory. The plain operations are a static object, so the pointer to them gets a deleter
// that does nothing.
DataFolder::DataFolder(fs::path folder, std::shared_ptr<FileOperations> operations)
    : _folder(std::move(folder)),
      _operations(operations ? std::move(operations)
                             : std::shared_ptr<FileOperations>(&FileOperations::Plain(), [](auto*) {})) {
  try {
    Claim();
    _writer = std::make_unique<SaveWriter>(*_operations, [this](const std::exception& error) {
      LogError("Progress cannot be saved in {}: {}", _folder.string(), error.what());
    });
  } catch (const std::exception& error) {
    ReportUnwritable(error);
  }
}

DataFolder::~DataFolder() {
  if (_writer) {
    _writer->Flush();
    // Asked after the flush, so these are the files whose last try failed. Within /d, the path
    // /d/a/b.dat goes back to the name a/b.dat, under which Put may already have noted it, and is
    // listed once.
    for (const fs::path& path : _writer->Unwritten())
      _unsaved.insert(path.lexically_relative(_folder).string());
  }
  ReportUnsaved();
  // Joins the writing thread before the lock is closed, so that another copy cannot take the
  // folder while a write is under way.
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

// The system lets go of the lock however the process ends, so none is ever left stale. Without the lock, the
// launch writes nothing, whatever kept it from being taken.
void DataFolder::Claim() {
  const fs::path lock = _folder / "lock";
  _operations->Step(_folder);
  fs::create_directories(_folder);
  _operations->Step(lock);
  // Close-on-exec keeps the descriptor from programs that this one starts, which could otherwise
  // hold the lock after the launch. If a later step throws, the destructor closes it.
  _lockFile = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // No copy of the game made a folder there, so none can be locking it.
  if (_lockFile < 0 && errno == EISDIR) {
    LogWarning("{} is a folder, and is set aside", lock.string());
    RenameFile(lock, AsideName(lock), *_operations);
    _operations->Step(lock);
    _lockFile = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  }
  if (_lockFile < 0) throw std::system_error(errno, std::generic_category(), lock.string());
  _operations->Step(lock);
  int error = _operations->LockError();
  if (error == 0 && ::flock(_lockFile, LOCK_EX | LOCK_NB) < 0) error = errno;
  if (error == EWOULDBLOCK) throw std::runtime_error("another copy of the game is using it");
  if (error != 0) throw std::runtime_error(fmt::format("it cannot be locked: {}", std::strerror(error)));
}

void DataFolder::ReportUnwritable(const std::exception& error) {
  if (!_reportedUnwritable.exchange(true))
    LogError("Progress cannot be saved in {}: {}", _folder.string(), error.what());
}

void DataFolder::ReportUnsaved() {
  if (_unsaved.empty() || _folder.empty()) return;
  std::string names;
  for (const std::string& name : _unsaved) names += (names.empty() ? "" : ", ") + name;
  LogError("At the end of this launch, these could not be saved in {}: {}", _folder.string(), names);
}

bool DataFolder::Load(const std::string& name, const Reader& read) {
  // The writer may not have reached the disk yet, so the launch's own state answers first. A
  // removed file gives false without a call to `read`, even if it is still on the disk.
  if (const auto changed = _changed.find(name); changed != _changed.end()) {
    if (changed->second) read(*changed->second);
    return changed->second.has_value();
  }
  if (_folder.empty()) return false;

  const fs::path path = _folder / name;
  std::string bytes;
  const Outcome main = LoadFromDisk(path, read, bytes);
  if (main == Outcome::Good) {
    // A file from before backups were kept, or one whose backup was lost, damaged or left behind by a save
    // that the end of a launch cut short, gets a whole one.
    if (IsWritable() && !IsBackupOf(path, bytes)) Put(name, std::move(bytes));
    return true;
  }
  if (main == Outcome::Unreadable) _held.insert(name);
  // `read` may run a second time here, after throwing on the file itself, so it should leave
  // nothing half taken in. A good backup replaces what `bytes` held.
  const Outcome backup = LoadFromDisk(BackupOf(path), read, bytes);
  // A save writes the backup too, so an unreadable backup also holds back the file.
  if (backup == Outcome::Unreadable) _held.insert(name);
  if (backup != Outcome::Good) return false;

  if (main == Outcome::Missing) LogWarning("{} is missing, and its backup serves", path.string());
  // The backup stays as it is until the file is whole again.
  if (IsWritable() && !_held.contains(name)) Put(name, std::move(bytes));
  return true;
}

DataFolder::Outcome DataFolder::LoadFromDisk(const fs::path& path, const Reader& read, std::string& bytes) {
  std::string damage;
  try {
    std::optional<std::string> found = ReadFile(path, MaxFileBytes, *_operations);
    if (!found) return Outcome::Missing;
    bytes = std::move(*found);
    read(bytes);
    return Outcome::Good;
  } catch (const std::system_error& error) {
    const std::error_code code = error.code();
    // Too large, or a folder, means that it is no save, and counts as damage. Other errors, such
    // as EACCES, say nothing about the contents, which may be whole.
    if (code != std::errc::file_too_large && code != std::errc::is_a_directory) {
      LogError("{} cannot be read, and is left as it is: no change to it is saved in this launch ({})",
               path.string(), error.what());
      return Outcome::Unreadable;
    }
    damage = error.what();
  } catch (const std::exception& error) {
    damage = error.what();
  }
  LogWarning("{} is damaged: {}", path.string(), damage);
  if (IsWritable()) SetAside(path);
  return Outcome::Damaged;
}

bool DataFolder::IsBackupOf(const fs::path& path, const std::string& bytes) {
  const fs::path backup = BackupOf(path);
  try {
    // A missing backup reads as no value, and so differs from `bytes` even when those are empty.
    if (ReadFile(backup, MaxFileBytes, *_operations) == bytes) return true;
  } catch (const std::system_error& error) {
    // One that cannot be read is left as it is, whole or not.
    if (error.code() != std::errc::file_too_large && error.code() != std::errc::is_a_directory) return true;
    // A folder would stand in the way of the new copy.
    if (error.code() == std::errc::is_a_directory) SetAside(backup);
  }
  LogWarning("{} is missing or not a whole copy of its file, and is written again", backup.string());
  return false;
}

fs::path DataFolder::AsideName(const fs::path& path) {
  fs::path aside = path.string() + ".damaged";
  // Renaming onto a file would replace it, so the number rises until a name is free: with .damaged
  // and .damaged2 taken, it is .damaged3.
  for (int number = 2; IsThere(aside); ++number) aside = fmt::format("{}.damaged{}", path.string(), number);
  return aside;
}

void DataFolder::SetAside(const fs::path& path) {
  try {
    RenameFile(path, AsideName(path), *_operations);
  } catch (const std::exception& error) {
    ReportUnwritable(error);
    // With the damaged file still in place, a later save would overwrite it. Dropping the writer
    // prevents that, after its destructor has tried what was waiting.
    _writer.reset();
  }
}

void DataFolder::Save(const std::string& name, std::string bytes) { Put(name, std::move(bytes)); }
void DataFolder::Remove(const std::string& name) { Put(name, std::nullopt); }

void DataFolder::Put(const std::string& name, std::optional<std::string> bytes) {
  // The limit, 4 << 20, is 4194304: that many bytes are accepted, one more is refused. A refused
  // save still replaces the state in memory, while the disk keeps what it had.
  if (bytes && bytes->size() > MaxFileBytes) {
    if (_unsaved.insert(name).second)
      LogError("{} is not saved: it is larger than {} bytes, which no save may be", name, MaxFileBytes);
  } else if (_writer && !_held.contains(name)) {
    _writer->Put(_folder / name, bytes);
  } else if (!_folder.empty()) {
    _unsaved.insert(name);
  }
  _changed[name] = std::move(bytes);
}

bool DataFolder::Exists(const std::string& name) const {
  if (const auto changed = _changed.find(name); changed != _changed.end()) return changed->second.has_value();
  // The backup counts because Load can serve from it. Contents are not looked at, so this can be
  // true where Load returns false.
  return !_folder.empty() && (IsThere(_folder / name) || IsThere(BackupOf(_folder / name)));
}

void DataFolder::Flush() {
  if (_writer) _writer->Flush();
}

}  // namespace engine
