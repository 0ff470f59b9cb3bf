// Anchors its object's rectangle to the part of the screen that no notch or rounded corner covers.
// On the screens manager's own object it does nothing by itself.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class ScreenSafeArea : public Component {
 public:
  /// An edge that is not made safe keeps its anchor.
  bool safeTop = true;
  bool safeButtom = true;

  /// Gives one to every child that has a rectangle and none yet, "ReusableUI" apart, and removes itself.
  void PassToChildren();

 protected:
  void OnCreate() override;
};

}  // namespace dorvane
