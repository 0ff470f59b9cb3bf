/*
 * Drives a purchase pop-up from the button press to its closing. A press shows the spinner and
 * either answer hides it; success also hides the banner, pays the reward and starts the Reward
 * routine, which reports the purchase, plays the flight and closes the pop-up. These steps use
 * handles looked up in OnCreate and OnStart, so both must have run first.
 */
#include "game/purchases/purchase_processor.h"

#include "game/ads/dorvane_ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/offers/hide_pop_up.h"
#include "game/progress/base_game_wrapper.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/rewards/diamond_flight.h"
#include "game/rewards/dynamic_changeable_number.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void PurchaseProcessor::OnCreate() {
  _purchaseProcessingScreen = RequireObject("PurchaseProcessingScreen").Require<PurchaseProcessingScreen>();
  _toolsFinder = ToolsFinder::Find();
  _dorvaneAdsManager = _toolsFinder->GetDorvaneAdsManager();
  _baseWrapper = _toolsFinder->GetGameWrapper();
  _diamondFlight = Owner().Child(PriceName).GetInChildren<DiamondFlightManager>(true);
  _diamondMainText = RequireWithTag(GlobalDiamondsTag).Require<DynamicChangeableNumber>();
}

void PurchaseProcessor::OnStart() { _analyticsManager = _toolsFinder->GetAnalyticsManager(); }

void PurchaseProcessor::ClickPurchaseButton() { _purchaseProcessingScreen->ShowScreen(); }

void PurchaseProcessor::PurchaseFail() { _purchaseProcessingScreen->HideScreen(); }

void PurchaseProcessor::PurchaseSucceeded() {
  _purchaseProcessingScreen->HideScreen();
  _dorvaneAdsManager->HideBanner();
  // Paid now, so that a game closed while the diamonds fly keeps them. The flight only shows the payout.
  _baseWrapper->SetCurrencyAmount(rewardForBuy);
  StartRoutine(Reward(rewardForBuy));
}

// The waits of 0.5, 0.5, 0.5 and 1 second add up to the 2.5 seconds before the pop-up hides. The
// flight is given the same 80 whatever was bought, and only the counter's change uses the amount:
// a reward of 500 still passes 80 to the flight.
Routine PurchaseProcessor::Reward(int reward) {
  _analyticsManager->NoAdsPurchased();
  _diamondFlight->SetEmptyTransform(Owner().Child(EntryForDiamondName));
  _diamondFlight->SetDiamonds(MaxParticlesOnScreen);
  _diamondFlight->SetDiamondsPosition(Owner().Position());
  co_await Seconds(0.5);
  _diamondFlight->RunDiamondsFromPoint(Vec3{0}, 0.04f, 0.3f, false, 100, 200, -500);
  co_await Seconds(0.5);
  _diamondFlight->RunDiamondsFromPoint(_diamondMainText->Owner().Position(), 0.13f, 0.3f, true, 0, 0, 0);
  _diamondMainText->SetDeltaNumber(0.5f, 0.7f, reward, false);
  co_await Seconds(0.5);
  co_await Seconds(1);
  Owner().Require<HidePopUp>().Hide();
}

}  // namespace dorvane
