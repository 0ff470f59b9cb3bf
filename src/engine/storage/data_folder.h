// The folder that holds a player's saves.
//
// A save is written off the main thread, replaces its file atomically, and is on the disk before the launch
// ends. What was saved can be loaded at once. A damaged file is set aside, never overwritten, and the last
// good copy serves. Where nothing can be written (no folder given, a read-only one, or one that another copy
// of the game is using) saves last until the launch ends, the old ones stay whole, and at most one error is
// logged.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SaveWriter;

class DataFolder {
 public:
  /// One that keeps nothing. A launch that saves installs its folder before anything uses one.
  static constexpr bool MadeOnFirstUse = true;
  /// Takes in a file's bytes, and throws if they are damaged.
  using Reader = std::function<void(const std::string& bytes)>;

  /// Keeps everything in memory.
  DataFolder();
  explicit DataFolder(std::filesystem::path folder);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  /// Where this user's data for a program belongs, by the XDG rules.
  static std::filesystem::path UsersDefault(const std::string& program);

  // A name is a path within the folder, such as "SavedData/Missions.dat".

  /// False when there is no such file, or no copy of it that `read` accepts. Creates nothing.
  bool Load(const std::string& name, const Reader& read);
  void Save(const std::string& name, std::string bytes);
  void Remove(const std::string& name);
  bool Exists(const std::string& name) const;
  /// Returns once everything saved so far is on the disk.
  void Flush();

  /// For files that are not saves. Empty when there is no folder.
  const std::filesystem::path& Path() const { return _folder; }
  /// Whether there is a folder, and it is this launch's to write in.
  bool IsWritable() const { return _writer != nullptr; }

 private:
  void Claim();
  void Put(const std::string& name, std::optional<std::string> bytes);
  bool LoadFromDisk(const std::filesystem::path& path, const Reader& read);
  /// Leaves the launch unable to write if the file cannot be moved.
  void SetAside(const std::filesystem::path& path);
  void ReportUnwritable(const std::exception& error);

  std::filesystem::path _folder;
  /// What this launch has saved, or (no bytes) removed.
  std::map<std::string, std::optional<std::string>> _changed;
  int _lockFile = -1;
  std::atomic<bool> _reported = false;
  std::unique_ptr<SaveWriter> _writer;
};

}  // namespace engine
