// The addresses, keys and switches of the services, from the optional file "settings.json" in the data
// folder. With none, nothing leaves the machine. docs/settings.md describes each.
#pragma once

#include <string>

#include "engine/storage/data_folder.h"

namespace services {

struct Settings {
  /// An entry that cannot be used is logged as an error and keeps its default. The file is never changed.
  static Settings Load(const engine::DataFolder& folder);

  bool online = true;
  /// An http or https address, or the path of a file.
  std::string remoteConfig;
};

}  // namespace services
