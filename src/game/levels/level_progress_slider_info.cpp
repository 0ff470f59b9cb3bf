/*
 * Moves the bar as cubes are cut and awards each star once, with its sprite, animation, sound and
 * note on the screen. OnStart has to run before the first SetCurrentValue, since it supplies both
 * the slider's maximum and the ScreenNote that an award uses.
 */
#include "game/levels/level_progress_slider_info.h"

#include "engine/audio/audio_player.h"
#include "engine/ui/slider.h"
#include "game/cutting/cutting_level_progress.h"
#include "game/screens/result_stars.h"
#include "game/screens/screen_note.h"

namespace dorvane {

void GameStarsSoundController::ProgressStarsSoundPlay() {
  Owner().Require<AudioPlayer>().PlayOneShot(progressBarStarsClip);
}

void LevelProgressSliderInfo::OnStart() {
  _screenNote = RequireObject(ScreenNote::ObjectName).Require<ScreenNote>();
  SetMaxValue();
}

void LevelProgressSliderInfo::SetMaxValue() {
  const int total = RequireObject("GameManager").Require<CuttingLevelProgress>().TotalCubes();
  Owner().Require<Slider>().SetRange(0, static_cast<float>(total));
}

void LevelProgressSliderInfo::SetCurrentValue(int value) {
  Owner().Require<Slider>().SetValue(static_cast<float>(value));
  UpdateCurrentPercent();
}

void LevelProgressSliderInfo::UpdateCurrentPercent() {
  const Slider& slider = Owner().Require<Slider>();
  // Whole percents, rounded down: 2 of 3 cubes give 66. A maximum of 0 gives 0.
  const int percent = GetPercent(static_cast<int>(slider.Max()), static_cast<int>(slider.Value()));
  // Tested from the highest down, so one call passes at most one star, and the three thresholds
  // must rise from first to last.
  if (percent >= percentageForLastStar) {
    PassStar(_lastStarPassed, 3, *lastStar);
  } else if (percent >= percentageForSecondStar) {
    PassStar(_secondStarPassed, 2, *secondStar);
  } else if (percent >= percentageForFirstStar) {
    PassStar(_firstStarPassed, 1, *firstStar);
  }
}

void LevelProgressSliderInfo::PassStar(bool& isPassed, int number, Image& star) {
  // The percentage stays over a threshold on later calls; the old flag value stops the award from
  // being repeated.
  if (std::exchange(isPassed, true)) return;
  ResultStarsWrapper::SetResultLevelStars(number);
  ChangeStarSprite(star);
  Owner().Require<GameStarsSoundController>().ProgressStarsSoundPlay();
}

void LevelProgressSliderInfo::ChangeStarSprite(Image& targetStar) {
  targetStar.sprite = activeStar;
  StarIncreaseAnimation(targetStar);
  _screenNote->SetStar();
}

void LevelProgressSliderInfo::StarIncreaseAnimation(Image& targetStar) {
  targetStar.Owner().Require<Animator>().SetTrigger(SetIncrease);
}

}  // namespace dorvane
