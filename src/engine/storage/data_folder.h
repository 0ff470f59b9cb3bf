// The folder that holds a player's saves.
//
// A save is written off the main thread, replaces its file atomically, and is on the disk before the launch
// ends. What was saved can be loaded at once. Each file has a backup beside it that holds the same bytes once
// the save has landed, and whatever happens to the disk between two of its operations, one of the two holds
// the last state or the new one. A file that is missing, damaged, of a shape that the game never writes or
// too large to be a save is set aside, never overwritten, and its backup serves and is written back. A file
// that cannot be read is left as it is, and not saved over in this launch. Where nothing can be written (no
// folder given, a read-only one, one that cannot be locked, or one that another copy of the game is using)
// saves last until the launch ends, and the old ones stay whole. Each time saving stops working it is logged
// as an error, and so, at the end of the launch, is anything that could not be saved.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/files.h"

namespace engine {

class SaveWriter;

class DataFolder {
 public:
  /// One that keeps nothing. A launch that saves installs its folder before anything uses one.
  static constexpr bool MadeOnFirstUse = true;
  /// No save of the game is larger: a file that is counts as damaged, and a save that would be is refused.
  static constexpr std::uintmax_t MaxFileBytes = 4 << 20;

  /// Takes in a file's bytes, and throws if they are damaged or cannot be what the game wrote.
  using Reader = std::function<void(const std::string& bytes)>;

  /// Keeps everything in memory.
  DataFolder();
  /// `operations` is for tests, which may stop or fail them.
  explicit DataFolder(std::filesystem::path folder, std::shared_ptr<FileOperations> operations = nullptr);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  /// Where this user's data for a program belongs, by the XDG rules.
  static std::filesystem::path UsersDefault(const std::string& program);

  // A name is a path within the folder, such as "SavedData/Missions.dat".

  /// False when there is no such file, or no copy of it that `read` accepts. Creates nothing, but may set a
  /// damaged copy aside and write back the good one.
  bool Load(const std::string& name, const Reader& read);
  void Save(const std::string& name, std::string bytes);
  void Remove(const std::string& name);
  /// Whether the file or its backup is there.
  bool Exists(const std::string& name) const;
  /// Returns once everything saved so far is on the disk.
  void Flush();

  /// For files that are not saves. Empty when there is no folder.
  const std::filesystem::path& Path() const { return _folder; }
  /// Whether there is a folder, and it is this launch's to write in.
  bool IsWritable() const { return _writer != nullptr; }

 private:
  enum class Outcome { Good, Missing, Damaged, Unreadable };

  void Claim();
  void Put(const std::string& name, std::optional<std::string> bytes);
  Outcome LoadFromDisk(const std::filesystem::path& path, const Reader& read, std::string& bytes);
  /// Whether the backup of `path` holds `bytes`, or cannot be read.
  bool IsBackupOf(const std::filesystem::path& path, const std::string& bytes);
  /// Where a damaged file is set aside: NAME.damaged, or NAME.damaged2 and so on when that is taken.
  static std::filesystem::path AsideName(const std::filesystem::path& path);
  /// Leaves the launch unable to write if the file cannot be moved.
  void SetAside(const std::filesystem::path& path);
  void ReportUnwritable(const std::exception& error);
  void ReportUnsaved();

  std::filesystem::path _folder;
  std::shared_ptr<FileOperations> _operations;
  /// What this launch has saved, or (no bytes) removed.
  std::map<std::string, std::optional<std::string>> _changed;
  /// Files that could not be read, and so are not written in this launch.
  std::set<std::string> _held;
  /// What was saved but could not go to the disk at all.
  std::set<std::string> _unsaved;
  int _lockFile = -1;
  std::atomic<bool> _reportedUnwritable = false;
  std::unique_ptr<SaveWriter> _writer;
};

}  // namespace engine
