/*
 * Builds a row of sliders and spreads one value over them.
 */
#include "game/screens/progress_bar.h"

namespace dorvane {

void ProgressBar::SetSliderCount(int count) {
  if (std::exchange(_barCountSet, true)) return;
  for (int index = 0; index < count; ++index) {
    const float width = _maxWidth / static_cast<float>(count);
    Object& segment = index == 0 ? *_mainSlider : _mainSlider->Copy(Owner());
    UiRect& rect = segment.Require<UiRect>();
    // With a width of 300 and three segments, each is 100 wide and their centres lie at -100, 0
    // and 100.
    rect.SetSize({width, rect.Size().y});
    segment.SetLocalScale(1).SetLocalPosition(
        {(static_cast<float>(index) + 0.5f) * width - _maxWidth / 2, 0, 0});
    SlidersList.emplace_back(segment.SetActive(true).Require<Slider>());
  }
}

void ProgressBar::UpdateProgressValue(float newValue) {
  _barValue = newValue;
  // Each slider takes what the earlier ones leave: 1.25 over three gives 1, 0.25 and 0.
  for (const auto& slider : SlidersList) slider->SetValue(Clamp01(newValue--));
}

}  // namespace dorvane
