/*
 * Finds the shared services that screens work with, and looks up child objects by name.
 */
#include "game/screens/base_screen_controller.h"

#include "game/screens/level_loader.h"
#include "game/screens/quillmar_screens_manager.h"

namespace dorvane {

void BaseScreenController::OnEnable() {
  _scenManager = FindComponent<QuillmarScreensManager>();
  _baseWrapper = (_scenManager ? *_scenManager->BaseWrapperObject() : Owner()).Get<IBaseGameWrapper>();
  _levelLoader = (_scenManager ? *_scenManager->LevelLoaderObject() : Owner()).Get<ILevelLoader>();
  // The fallback goes on this component's own object, so `_baseWrapper` is set once this returns,
  // while `_levelLoader` may stay empty.
  if (!_baseWrapper) _baseWrapper = Owner().Add<BaseGameWrapper>();
}

Handle<Object> BaseScreenController::GetElement(std::string_view elementName, bool findInChilds) const {
  for (Object* child : Owner().Children()) {
    if (child->Name() == elementName) return child;
    // Without the flag only direct children count; deeper levels than grandchildren are not
    // searched in either case.
    if (!findInChilds) continue;
    for (Object* grandchild : child->Children()) {
      if (grandchild->Name() == elementName) return grandchild;
    }
  }
  return {};
}

}  // namespace dorvane
