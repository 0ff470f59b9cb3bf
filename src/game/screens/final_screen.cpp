/*
 * Wires the plainer win screen. An advert that pays swaps the layout and flies one diamond for
 * each one gained, while the way on pays the result and leaves.
 */
#include "game/screens/final_screen.h"

#include "game/screens/quillmar_screens_manager.h"

namespace dorvane {

void FinalScreen::OnStart() {
  LevelWinScreen::OnStart();
  Label& offer = GetElement(FinalScreenUIElements::GetXText, true)->Require<Label>();
  // The label's own text stays in front: "Get" with a multiplier of 2 becomes "Get x2".
  offer.SetText(fmt::format("{} x{}", offer.Text(), _rewardMultiplier));
  Listen(FinalScreenUIElements::RestartButton, [this] { _scenManager->ShowRestartScreen(); });
  Listen(FinalScreenUIElements::GetXButton, [this] { OfferMultiplier([this] { GetReward(); }); });
  Listen(FinalScreenUIElements::NoThanksButton, [this] { GoOn(); });
  _mainPreset->SetActive(true);
}

void FinalScreen::GetReward() {
  FreezeMainPreset();
  ShowRewardedPreset();
  const int gain = Multiply(_rewardMultiplier);
  ShowGain(gain, gain);
}

// The cast drops fractions, so 25 diamonds at 0.5 fly as 12.
Routine FinalScreen::NextSequence() {
  Pay();
  co_await FlyDiamondsAndLeave(
      static_cast<int>(_particleDiamondMultiplier * static_cast<float>(DiamondResult())));
}

}  // namespace dorvane
