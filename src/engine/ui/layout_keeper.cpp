#include "engine/ui/layout_keeper.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// One that goes at the end of this frame no longer hides the frame when it is drawn.
bool Hides(const CanvasGroup& group) {
  return group.IsLive() && !group.IsBeingDestroyed() && group.alpha <= 0;
}

}  // namespace

bool LayoutKeeper::IsOutOfSight() {
  if (!_groupsFound || _groupsFoundAt != Object::ComponentChanges()) FindGroups();
  return std::ranges::any_of(_groups,
                             [](const Handle<CanvasGroup>& group) { return group && Hides(*group); });
}

void LayoutKeeper::FindGroups() {
  _groups.clear();
  for (const Object* object = &Owner(); object; object = object->Parent().Peek()) {
    for (const auto& component : object->Components()) {
      if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) _groups.emplace_back(*group);
    }
  }
  _groupsFoundAt = Object::ComponentChanges();
  _groupsFound = true;
}

}  // namespace engine
