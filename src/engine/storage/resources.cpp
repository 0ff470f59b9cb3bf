/*
 * Looks an asset up among the overrides first and on the disk second. Text and Table build on
 * Find, so an override reaches them as well, whereas List reads the folder itself and does not see
 * overrides. Failures to find or read pass through ReportMissing, which tells the hook and then
 * throws.
 */
#include "engine/storage/resources.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/storage/files.h"

namespace engine {

namespace fs = std::filesystem;

// The link leads to the running executable, so the folder does not depend on the working
// directory.
Resources::Resources() : _folder(fs::read_symlink("/proc/self/exe").parent_path() / "assets") {}

std::optional<std::string> Resources::Find(const std::string& name) const {
  if (const auto found = _overrides.find(name); found != _overrides.end()) return found->second;
  try {
    return ReadFile(_folder / name);
  } catch (const std::system_error& error) {
    ReportMissing(fmt::format("An asset cannot be read: {}", error.what()));
  }
}

std::string Resources::Text(const std::string& name) const {
  std::optional<std::string> text = Find(name);
  if (!text) ReportMissing(fmt::format("The asset {} is missing", (_folder / name).string()));
  // ReportMissing does not return, so there is a text here.
  return std::move(*text);
}

Json Resources::Table(const std::string& name) const {
  try {
    return Json::Parse(Text(name));
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", name, error.what()));
  }
}

std::vector<std::string> Resources::List(const std::string& folder) const {
  std::error_code error;
  // With an error code the constructor does not throw, which leaves the report to ReportMissing.
  const fs::directory_iterator entries(_folder / folder, error);
  if (error) ReportMissing(fmt::format("The asset folder {} is missing", (_folder / folder).string()));
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_regular_file()) names.push_back((folder / entry.path().filename()).string());
  }
  // The order in which a directory is read is unspecified.
  std::ranges::sort(names);
  return names;
}

void Resources::ReportMissing(const std::string& message) const {
  if (whenMissing) whenMissing(message);
  throw MissingAsset(message);
}

}  // namespace engine
