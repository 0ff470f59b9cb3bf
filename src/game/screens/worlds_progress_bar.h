// The start screen's row of marks, one for each level of the current sprint, between the sprint's two
// pictures. A mark has the children "FeatureLevel", "CurrentLevel" and "LevelPassed", one of which is on.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

class CustomCharacterPreView;
class ProgressTargetsCounter;
class QuillmarConfig;

class WorldsProgressBar : public BaseScreenController {
 public:
  static constexpr char FeatureLevelSprite[] = "FeatureLevel";
  static constexpr char LevelPassedSprite[] = "LevelPassed";
  static constexpr char CurrentLevelSprite[] = "CurrentLevel";
  /// Marks stand this far apart at most, plus `_levelGap`.
  static constexpr float MaxWidth = 12.7f;

  /// Only the first call makes marks. The bar destroys itself when there is no sprint to show.
  void SetSliderCount(int count);
  /// Each whole 1 above the first passes a mark, and what is left makes the next the current one.
  void UpdateProgressValue(float newValue);

  /// Each in a frame of its own, its parent.
  Handle<Image> _firstImage, _targetImage;
  float _levelGap = 0;
  Vec2 _imagesGap{0};
  /// Templates of the marks.
  Handle<Object> _mainSlider, _finishSlider, _shopSlider;
  Handle<CustomCharacterPreView> customCharacterPreView;

 private:
  void OnEnable() override { _maxwidth = Owner().Require<UiRect>().Size().x; }
  void OnStart() override;
  const Object& TemplateFor(int index, int count) const;
  void SetTargetImages(float outerMarkX);

  Handle<ProgressTargetsCounter> _progressTargetsCounter;
  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  std::vector<Handle<Object>> SlidersList;
  bool _barCountSet = false;
  float _maxwidth = 0;
};

}  // namespace dorvane
