#include "game/screens/base_screen_controller.h"

namespace dorvane {

void BaseScreenController::OnEnable() {
  _baseWrapper = Owner().Get<IBaseGameWrapper>();
  if (!_baseWrapper) _baseWrapper = Owner().Add<BaseGameWrapper>();
}

Handle<Object> BaseScreenController::GetElement(std::string_view elementName, bool findInChilds) const {
  for (Object* child : Owner().Children()) {
    if (child->Name() == elementName) return child;
    if (!findInChilds) continue;
    for (Object* grandchild : child->Children()) {
      if (grandchild->Name() == elementName) return grandchild;
    }
  }
  return {};
}

}  // namespace dorvane
