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
  void OnRegrouped() override { _groupsFound = false; }

 private:
  void FindGroups();

  /// The canvas groups on the object and above it. While no component has come or gone anywhere and no new
  /// parent has come anywhere above, they are all there are, so the question costs a look at each and not a
  /// climb up the tree.
  std::vector<Handle<CanvasGroup>> _groups;
  std::uint64_t _groupsFoundAt = 0;
  bool _groupsFound = false;
};

}  // namespace engine
