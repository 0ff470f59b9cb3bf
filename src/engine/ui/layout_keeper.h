// The base of components that keep part of an interface in shape every frame. What a live canvas group with
// no alpha covers is neither painted nor touched, so while their object is out of sight such a component may
// leave its work for the first late frame that shows it again, which is before that frame is drawn.
#pragma once

#include "engine/scene/object.h"

namespace engine {

class CanvasGroup;

class LayoutKeeper : public Component {
 public:
  LayoutKeeper() = default;
  /// A copy may sit below other groups, so it looks for itself.
  LayoutKeeper(const LayoutKeeper& source) : Component(source) {}

 protected:
  /// Whether the object, or one above it, has a live canvas group with no alpha.
  bool IsOutOfSight();
  void OnRegrouped() override { _cover = nullptr; }

 private:
  /// The group that hid the object when last asked. While it hides, the question costs one look at it
  /// and not a climb up the tree; a new parent anywhere above lets it go.
  Handle<CanvasGroup> _cover;
};

}  // namespace engine
