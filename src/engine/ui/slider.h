// A value within a range, shown from left to right. It is a progress bar unless a graphic lets the finger
// move it.
#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"

namespace engine {

class Slider : public Widget, public DragHandler {
 public:
  float Min() const { return _min; }
  float Max() const { return _max; }
  void SetRange(float min, float max);
  float Value() const { return _value; }
  /// Holds the value within the range.
  void SetValue(float value);

  /// Raised by the finger and by SetValue alike.
  Event<float> changed;
  bool wholeNumbers = false;
  /// The fill stretches over its parent up to the value, and the knob stands there on its own parent.
  Handle<UiRect> fill, knob;

 private:
  void OnEnable() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void Show();

  float _min = 0;
  float _max = 1;
  float _value = 0;
};

}  // namespace engine
