// A control that a tap switches on and off.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Checkbox : public Widget {
 public:
  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn) {
    if (mark) mark->SetActive(isOn);
    if (std::exchange(_isOn, isOn) != isOn) changed.Raise(isOn);
  }

  /// Raised by a tap and by SetOn alike.
  Event<bool> changed;
  /// Shown while it is on.
  Handle<Object> mark;

 private:
  void OnEnable() override { SetOn(_isOn); }
  void OnClick(const PointerEvent&) override {
    if (IsUsable()) SetOn(!_isOn);
  }

  bool _isOn = false;
};

}  // namespace engine
