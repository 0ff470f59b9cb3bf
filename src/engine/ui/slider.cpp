/*
 * Turns a finger's place on the track into a value, and the value into anchors for fill and knob.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::SetRange(float min, float max) {
  _min = min;
  // The clamp in SetValue needs a maximum no lower than the minimum.
  _max = std::max(min, max);
  SetValue(_value);
}

void Slider::SetValue(float value) {
  value = std::clamp(wholeNumbers ? std::round(value) : value, _min, _max);
  const bool hasChanged = std::exchange(_value, value) != value;
  // Shown even if unchanged, since the range may have moved. Listeners are told last, and setting
  // the same value again raises nothing, which ends feedback loops.
  Show();
  if (hasChanged) changed.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsUsable()) return;
  const UiRect& track = (knob ? *knob->Owner().Parent() : Owner()).Require<UiRect>();
  const Rect area = track.Area();
  SetValue(Lerp(_min, _max, InverseLerp(area.x, area.Max().x, track.FromScreen(event.position).x)));
}

void Slider::Show() {
  const float share = InverseLerp(_min, _max, _value);
  if (fill) fill->SetAnchors(anchor::BottomLeft, {share, 1});
  if (knob) knob->SetAnchor({share, 0.5f});
}

}  // namespace engine
