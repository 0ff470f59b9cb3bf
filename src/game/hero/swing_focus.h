// What the camera follows in ordinary play. It keeps to the hero, but hangs back while the blade topples, so
// that the cut is seen, and then glides after him.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class Control;

class SwingFocus : public Component {
 public:
  Handle<Control> hero;

 private:
  void OnFrame() override;
  float _speed = 0;
};

}  // namespace dorvane
