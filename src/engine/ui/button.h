#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Button : public Widget {
 public:
  Event<> clicked;
  /// The part that sinks by `sinkDepth` while the finger is on the button.
  Handle<UiRect> face;
  float sinkDepth = 0;

 protected:
  void OnClick(const PointerEvent&) override;
  void OnDisable() override { SetSunk(false); }

 private:
  void OnPointerDown(const PointerEvent&) override { SetSunk(IsUsable()); }
  void OnPointerUp(const PointerEvent&) override { SetSunk(false); }
  void OnPointerExit(const PointerEvent&) override { SetSunk(false); }
  void SetSunk(bool isSunk);

  bool _isSunk = false;
};

}  // namespace engine
