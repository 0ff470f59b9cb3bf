#pragma once

#include <vector>

#include "engine/ui/slider.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

/// A bar of equal segments, copies of its child "MainSlider", that fill one after the other.
class ProgressBar : public BaseScreenController {
 public:
  /// Only the first call counts.
  void SetSliderCount(int count);
  /// 2.5 fills two segments and half of the third.
  void UpdateProgressValue(float newValue);
  float GetCurrentValue() const { return _barValue; }

  float _maxWidth = 300;

 private:
  void OnEnable() override { _mainSlider = Owner().Child("MainSlider"); }

  Handle<Object> _mainSlider;
  std::vector<Handle<Slider>> SlidersList;
  float _barValue = 0;
  bool _barCountSet = false;
};

}  // namespace dorvane
