#pragma once

#include "game/prelude.h"

namespace dorvane {

/// On a tablet, scales its canvas by the screen's height alone, to a layout of X by Y.
class CanvasScalerForIPad : public Component {
 public:
  int X = 2224;
  int Y = 1668;

 private:
  void OnCreate() override;
};

}  // namespace dorvane
