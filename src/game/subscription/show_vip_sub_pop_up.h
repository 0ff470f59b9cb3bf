// The VIP subscription's pop-up, on "NoAdsVipSubscriptionPopUp": its two prices, the purchase, and the rule
// by which it opens as a level starts. While either subscription is owned the player has no adverts, owns the
// VIP blades and skins, may open the blade storage from the first level, restarts a level for free and is
// given diamonds on the days of the daily bonus.
//
// Whether the subscription has lapsed is the store's to say: while it has not started, nothing is taken back.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/config/quillmar_config.h"
#include "game/prelude.h"
#include "game/purchases/iap_products.h"

namespace dorvane {

class CustomFinalButtonsController;
class IAPManager;
class PurchaseProcessingScreen;
class RewardForVipSubscribeMono;
class ShopStorageButtonSettings;
class VipReward;
class VipScrollViewController;

class ShowVipSubPopUp : public Component {
 public:
  static constexpr char Hide[] = "Hide";
  static constexpr char IsDelayNoAdsShowing[] = "IsDelayVipSubShowing";
  static constexpr char IsShowLevelNoAdsShowing[] = "IsShowLevelVipSubShowing";
  static constexpr char IsSubscribed[] = "IsSubscribed";

  Handle<Object> firstOption;
  Handle<VipReward> vipReward;
  Handle<Button> subscribeWeek;
  Handle<Label> weekSubscriptionOldPrice, weekSubscriptionCurrentPrice, weekSubscriptionPeriod;
  Handle<Button> subscribeMonth;
  Handle<Label> monthSubscriptionCurrentPrice, monthSubscriptionPeriod;
  Handle<PurchaseProcessingScreen> purchaseProcessingScreen;
  Handle<Animator> animator;
  Handle<Button> closeButton;
  Handle<VipScrollViewController> scrollViewController;

  /// Whether it is due as this level starts. It records its answer, so ask once for each start.
  bool IsShowScreen(int currentLevelNumber, bool delay, bool dailyBonus);
  void ShowScreen();
  void HideScreen();
  /// Opens the reward pop-up, for a subscriber only.
  void ShowVipReward();
  bool VipRewardShown() const;

  void PurchaseComplete();
  void PurchaseFail();
  void VipSubscribeClick();

  /// When it has closed, or a purchase has been made.
  Event<> OnScreenHidden;

 private:
  void OnStart() override;
  /// Once, whichever comes first: the start, or a call from the level flow.
  void Prepare();
  /// Grants what a subscriber lacks, or takes back what a lapsed one still has.
  void ApplySubscription();
  void FillTexts();
  void Buy(IAPProduct product);
  void Bought(bool success);
  void RemoveListeners();
  Routine CloseAfterPurchase();

  int ShowLevel() const;
  bool IsDelay() const;
  void SetShowLevel(int level);
  void SetDelay(bool delay);

  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  Handle<IAPManager> _iAPManager;
  Handle<RewardForVipSubscribeMono> _rewardForVipSubscribe;
  Handle<ShopStorageButtonSettings> _shopStorageButton;
  Handle<CustomFinalButtonsController> _finalButtonsController;
  bool _prepared = false;
  bool _periodsWritten = false;
};

}  // namespace dorvane
