// Anchors its object's rectangle to the part of the screen that no notch or rounded corner covers.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class ScreenSafeArea : public Component {
 public:
  /// An edge that is not made safe keeps its anchor.
  bool safeTop = true;
  bool safeButtom = true;

 protected:
  void OnCreate() override;
};

}  // namespace dorvane
