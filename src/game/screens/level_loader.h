#pragma once

#include <string>

namespace dorvane {

/// How the screens load the level scene.
class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;
  /// Loads the active scene again, behind an interstitial of that placement when one is due.
  virtual void ReloadScene(const std::string& adName) = 0;
  virtual void StartAsyncLoad(const std::string& sceneName) = 0;
  virtual void LoadScene(const std::string& sceneName) = 0;
};

}  // namespace dorvane
