// A new empty folder that is removed, with all in it, when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dorvane-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so it needs a string that can be
    // changed.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    _path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // This overload reports a failure through its argument; an exception leaving a destructor
    // would end the program.
    std::filesystem::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

  /// Returns the file's path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const {
    std::filesystem::create_directories((_path / name).parent_path());
    // The unnamed stream closes at the end of the statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(_path / name, std::ios::binary) << bytes;
    return _path / name;
  }

 private:
  std::filesystem::path _path;
};
