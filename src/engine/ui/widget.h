// The base of buttons, sliders and the like. One needs a graphic that catches the pointer, on its own object
// or below it.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Widget : public Component, public PointerHandler {
 public:
  /// Interactable, and in no group that is not.
  bool IsUsable() const;

  /// When false it is greyed, and ignores the finger.
  bool interactable = true;
};

}  // namespace engine
