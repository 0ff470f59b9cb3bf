// The diamonds of a purchase pop-up whose buy button the pop-up binds itself: the spinner while the store
// works, and after a purchase a burst of diamonds that flies to the counter before the pop-up closes.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class AnalyticsManager;
class DiamondFlightManager;
class DorvaneAdsManager;
class DynamicChangeableNumber;
class IBaseGameWrapper;
class PurchaseProcessingScreen;
class ToolsFinder;

class PurchaseProcessor : public Component {
 public:
  static constexpr int MaxParticlesOnScreen = 80;
  // What it looks for: the flight below its child "Price", the diamonds' way in, and the counter.
  static constexpr char PriceName[] = "Price";
  static constexpr char EntryForDiamondName[] = "EntryForDiamond";
  static constexpr char GlobalDiamondsTag[] = "GlobalDiamonds";

  // Bound to the buy button's press and to the store's answer.
  void ClickPurchaseButton();
  /// Pays `rewardForBuy` at once; the diamonds then fly, and the pop-up closes 2.5 s later.
  void PurchaseSucceeded();
  void PurchaseFail();

  int rewardForBuy = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine Reward(int reward);

  Handle<PurchaseProcessingScreen> _purchaseProcessingScreen;
  Handle<DiamondFlightManager> _diamondFlight;
  Handle<DynamicChangeableNumber> _diamondMainText;
  Handle<IBaseGameWrapper> _baseWrapper;
  Handle<DorvaneAdsManager> _dorvaneAdsManager;
  Handle<ToolsFinder> _toolsFinder;
  Handle<AnalyticsManager> _analyticsManager;
};

}  // namespace dorvane
