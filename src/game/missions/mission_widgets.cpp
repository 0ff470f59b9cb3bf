/*
 * Shows a mission's progress as text, a bar or a row of dots, and passes its diamonds on to be
 * paid out.
 */
#include "game/missions/mission_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/rewards/diamond_flight.h"
#include "game/rewards/diamond_payout.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {

void TextProgressPanel::UpdateProgress(int currentProgress, int fullProgress) {
  using TextExtensions::AddSpaceDelimiter;
  text->SetText(fmt::format("{}/{}", AddSpaceDelimiter(currentProgress), AddSpaceDelimiter(fullProgress)));
  if (const auto bar = Owner().Get<Slider>()) {
    // The casts avoid integer division, which would leave the bar at 0 until the end: 2 of 5 gives
    // 0.4. `fullProgress` must not be 0.
    bar->SetValue(static_cast<float>(currentProgress) / static_cast<float>(fullProgress));
  }
}

void DotProgressChanger::SetComplete(bool isComplete) {
  Image& image = Owner().Require<Image>();
  // Remembered once, before the first change of colour. Read later, it could be the complete
  // colour, and the dot could not go back.
  if (!_startColor) _startColor = image.color;
  image.color = isComplete ? _completeColor : *_startColor;
  Owner().Child(0).SetActive(isComplete);
}

void DotProgressPanel::UpdateProgress(int currentProgress, int fullProgress) {
  const auto dots = Owner().GetAllInChildren<DotProgressChanger>(/*includeInactive=*/true);
  // With progress 2 of 3, dots 0 and 1 are complete and dot 2 is not. Too few dots make `at`
  // throw.
  for (int dot = 0; dot < fullProgress; ++dot) dots.at(dot)->SetComplete(dot < currentProgress);
}

void RewardForMission::GetPrize(const IMission& mission, Object& product) {
  PayDiamonds(*diamondFlight, {.amount = mission.RewardCount(),
                               .sprites = MaxParticlesOnScreen,
                               .from = product.Position(),
                               .countTime = 0.7f});
}

}  // namespace dorvane
