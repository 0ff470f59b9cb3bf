/*
 * Looks from the widget's own object up through its parents, so one live group that is not
 * interactable disables every widget below it.
 */
#include "engine/ui/widget.h"

namespace engine {

bool Widget::IsUsable() const {
  for (Handle<Object> object = Owner(); object; object = object->Parent()) {
    const Handle<CanvasGroup> group = object->Get<CanvasGroup>();
    if (group && group->IsLive() && !group->interactable) return false;
  }
  return interactable;
}

}  // namespace engine
