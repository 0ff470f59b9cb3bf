// The bar that shows how many of the level's cubes have been cut, and awards the stars on it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace dorvane {

class ScreenNote;

/// Needs an audio player on its object.
class GameStarsSoundController : public Component {
 public:
  void ProgressStarsSoundPlay();

  AudioClip progressBarStarsClip;
};

/// Needs a slider and a GameStarsSoundController on its object.
class LevelProgressSliderInfo : public Component {
 public:
  static constexpr char ObjectName[] = "ProgressSlider";
  static constexpr char SetIncrease[] = "SetIncrease";

  static int GetPercent(int b, int a) { return b == 0 ? 0 : static_cast<int>(int64_t{a} * 100 / b); }

  /// The bar is full at the number of cubes counted so far.
  void SetMaxValue();
  void SetCurrentValue(int value);

  int percentageForFirstStar = 0;
  int percentageForSecondStar = 0;
  int percentageForLastStar = 0;
  /// Each has an animator.
  Handle<Image> firstStar, secondStar, lastStar;
  Sprite activeStar;

 private:
  void OnStart() override;
  void UpdateCurrentPercent();
  void PassStar(bool& isPassed, int number, Image& star);
  void ChangeStarSprite(Image& targetStar);
  static void StarIncreaseAnimation(Image& targetStar);

  bool _firstStarPassed = false;
  bool _secondStarPassed = false;
  bool _lastStarPassed = false;
  Handle<ScreenNote> _screenNote;
};

}  // namespace dorvane
