// Downloads the advertising identifiers of the devices that must only ever get test adverts.
#pragma once

#include <string>
#include <vector>

#include "game/startup/web_look_up.h"

namespace dorvane {

class TestAdIds : public WebLookUp {
 public:
  /// Empty until a download has succeeded in this launch.
  static const std::vector<std::string>& TestDeviceList();

 protected:
  void OnStart() override { StartRoutine(FetchList()); }

 private:
  Routine FetchList();
};

}  // namespace dorvane
