// Whole files, read and replaced safely. Everything here throws std::system_error, naming the file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Empty when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a temporary file, syncs it, renames it over `path` and syncs the folder: whenever the process or
/// the power dies, `path` holds the old bytes or the new. The old ones stay at BackupOf(path). Missing
/// folders are made. `afterStep` is called between any two steps.
void ReplaceFile(
    const std::filesystem::path& path, std::string_view bytes,
    const std::function<void()>& afterStep = [] {});

std::filesystem::path BackupOf(const std::filesystem::path& path);

}  // namespace engine
