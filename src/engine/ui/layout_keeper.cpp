#include "engine/ui/layout_keeper.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// One that goes at the end of this frame no longer hides the frame when it is drawn.
bool Hides(const CanvasGroup& group) {
  return group.IsLive() && !group.IsBeingDestroyed() && group.alpha <= 0;
}

}  // namespace

bool LayoutKeeper::IsOutOfSight() {
  if (const CanvasGroup* cover = _cover.Peek(); cover && Hides(*cover)) return true;
  _cover = nullptr;
  for (const Object* object = &Owner(); object; object = object->Parent().Peek()) {
    for (const auto& component : object->Components()) {
      if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && Hides(*group)) {
        _cover = *group;
        return true;
      }
    }
  }
  return false;
}

}  // namespace engine
