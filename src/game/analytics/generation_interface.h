// A developer's tool, which the game never runs: turns a tab-separated table of events into the source texts
// of an IAnalytics interface and its Events constants.
//
// The first row is a header. Every other row holds the operation's name, the event's name and a summary, then
// up to three parameters, each as name, type and description.
#pragma once

#include <filesystem>

namespace dorvane {

class GenerationInterface {
 public:
  /// The table to read.
  std::filesystem::path NewPath;

  /// Writes both texts below `root`. Throws when a file cannot be read or written.
  void StartGenerations(const std::filesystem::path& root = ".") const;
};

}  // namespace dorvane
