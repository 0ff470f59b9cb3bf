#pragma once

#include <memory>

#include "engine/scene/scenes.h"
#include "game/prelude.h"
#include "game/screens/level_loader.h"

namespace dorvane {

/// A level loader with no adverts and no pre-loading. The game's scenes use CustomLevelLoader instead.
class QuillmarLevelManager : public Component, public ILevelLoader {
 public:
  ILevelLoader& ILoader() { return *this; }

  void ReloadScene(const std::string& /*adName*/) override {
    Use<Scenes>().Load(Use<Scenes>().Active().Name());
  }
  /// The load is held back until LoadScene.
  void StartAsyncLoad(const std::string& sceneName) override {
    _asyncOperation = Use<Scenes>().LoadAsync(sceneName);
    _asyncOperation->allowActivation = false;
  }
  void LoadScene(const std::string& /*sceneName*/) override {
    if (_asyncOperation) _asyncOperation->allowActivation = true;
  }
  /// Remembered for whoever drives the load; the load itself does not wait on it.
  void SetTimer(float time) { _loadTimer = time; }

 private:
  std::shared_ptr<SceneLoad> _asyncOperation;
  float _loadTimer = 0;
};

}  // namespace dorvane
