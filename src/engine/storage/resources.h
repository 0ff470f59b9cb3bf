// The files that ship with the game, in the folder "assets" beside the executable. A name is a path within
// it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace engine {

/// An asset is missing or unreadable. The message is one line that names the file.
class MissingAsset : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  static constexpr bool MadeOnFirstUse = true;
  Resources();
  explicit Resources(std::filesystem::path folder) : _folder(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return _folder; }

  /// For an asset that need not be there.
  std::optional<std::string> Find(const std::string& name) const;
  std::string Text(const std::string& name) const;
  /// A text that is not JSON throws a JsonError that names the file.
  Json Table(const std::string& name) const;
  /// The names of the files in a folder, sorted, each with the folder in front.
  std::vector<std::string> List(const std::string& folder) const;

  /// Stands in for a file during this launch.
  void Override(const std::string& name, std::string text) { _overrides[name] = std::move(text); }

  /// Hears of a missing asset before the exception is thrown, which a callback's guard would swallow.
  std::function<void(const std::string& message)> whenMissing;

 private:
  [[noreturn]] void ReportMissing(const std::string& message) const;

  std::filesystem::path _folder;
  std::map<std::string, std::string> _overrides;
};

}  // namespace engine
