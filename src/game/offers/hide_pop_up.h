// The common way a purchase pop-up closes itself: back to its first pose, its parts switched off, its dimming
// faded out, and then itself.
#pragma once

#include "engine/core/event.h"
#include "game/prelude.h"

namespace dorvane {

class HidePopUp : public Component {
 public:
  void Hide();

  /// Raised as it hides; may have nothing bound.
  Event<> hideEvent;
};

}  // namespace dorvane
