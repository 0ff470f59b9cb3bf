// The base of every screen, and of many other components. Each time it is enabled it takes the screens
// manager, and that one's save-data facade and level loader; in a scene without a manager, those of its own
// object. A subclass with an OnEnable of its own calls this one first.
#pragma once

#include "game/prelude.h"
#include "game/progress/base_game_wrapper.h"

namespace dorvane {

class ILevelLoader;
class QuillmarScreensManager;

class BaseScreenController : public Component {
 public:
  /// The first child of that name; with `findInChilds`, each child's own children are tried before the next
  /// child. Empty when there is none.
  Handle<Object> GetElement(std::string_view elementName, bool findInChilds = false) const;

  const Handle<QuillmarScreensManager>& ScenManager() const { return _scenManager; }
  void SetScenManager(const Handle<QuillmarScreensManager>& manager) { _scenManager = manager; }

 protected:
  void OnEnable() override;

  Handle<IBaseGameWrapper> _baseWrapper;
  /// These two may be empty.
  Handle<ILevelLoader> _levelLoader;
  Handle<QuillmarScreensManager> _scenManager;
};

}  // namespace dorvane
