/*
 * Runs the subscription pop-up: decides at which level to offer it, opens and closes it, handles a
 * purchase, and keeps the granted products in step with what the store says is owned. Prepare()
 * gathers the collaborators, so IsShowScreen(), ShowScreen() and ShowVipReward() each call it
 * first. A click leads through Buy() to Bought(). The pop-up closes either through HideScreen()
 * or, after a purchase, through CloseAfterPurchase(), and both raise `OnScreenHidden`. The last
 * level shown and a postponed showing are kept in preferences.
 */
#include "game/subscription/show_vip_sub_pop_up.h"

#include "engine/storage/preferences.h"
#include "game/ads/ads_manager.h"
#include "game/ads/dorvane_ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/config/remote_config_factory.h"
#include "game/offers/hide_pop_up.h"
#include "game/purchases/iap_manager.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/purchases/store_price.h"
#include "game/screens/dark_background.h"
#include "game/screens/final_buttons.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/screens/screen_state.h"
#include "game/shop/products_container.h"
#include "game/shop/storage/storage_button.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"
#include "game/subscription/reward_for_vip_subscribe.h"
#include "game/subscription/subscription_texts.h"
#include "game/subscription/vip_reward.h"
#include "game/subscription/vip_scroll_view_controller.h"
#include "services/ads/ad_service.h"

namespace dorvane {
namespace {

constexpr char FinalButtonsPath[] = "FinalScreen/FinalScreenSimple";
constexpr char StorageButtonPath[] = "StartScreen/Button_ShopStorage";

constexpr int WeekDays = 7, MonthDays = 30;
// Shown until the store's localised prices arrive. The old weekly price is not asked of the store,
// so its text stays.
constexpr services::Price WeekPrice{499}, WeekOldPrice{1599}, MonthPrice{1999};

services::AdEvents& BannerEvents() { return Use<services::AdService>().Events(services::AdType::Banner); }

/// The level modulo the frequency, with the sign of the level. No frequency leaves the level as it is.
int LevelInPeriod(int level, int frequency) {
  // A remainder by zero is undefined, so zero has to be caught first.
  if (frequency == 0) return level;
  // Any level modulo -1 is 0, but computing it for the smallest int would overflow.
  if (frequency == -1) return 0;
  return level % frequency;
}

}  // namespace

void ShowVipSubPopUp::OnStart() { Prepare(); }

void ShowVipSubPopUp::Prepare() {
  // The flag is set before the work, so the set-up runs once, whichever entry point comes first.
  if (std::exchange(_prepared, true)) return;
  ToolsFinder& tools = ToolsFinder::Find();
  _iAPManager = tools.GetIAPManager();
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
  _rewardForVipSubscribe = Owner().Require<RewardForVipSubscribeMono>();
  const Object& screens = tools.GetScreensManager().Owner();
  _finalButtonsController = screens.Child(FinalButtonsPath).Require<CustomFinalButtonsController>();
  _shopStorageButton = screens.Child(StorageButtonPath).Require<ShopStorageButtonSettings>();

  // Applied at once with what is known now, and again by the handler below when ownership becomes
  // known.
  ApplySubscription();
  // A slow store says only later what the player owns.
  _iAPManager->OnOwnershipKnown.Subscribe(*this, [this] {
    ApplySubscription();
    FillTexts();
  });
  FillTexts();
}

// There are three outcomes. A subscriber without a grant receives one; a grant is withdrawn from a
// player known not to subscribe; and while ownership is still unknown, a grant in force is left
// alone, so a slow store does not cost a subscriber his products.
void ShowVipSubPopUp::ApplySubscription() {
  const bool subscribed = _iAPManager->IsSubscribed();
  _finalButtonsController->SetIsSubscribe(subscribed);
  if (subscribed) {
    _shopStorageButton->targetLevel = 0;
    if (!_rewardForVipSubscribe->IsGranted()) _rewardForVipSubscribe->GetReward();
  } else if (_iAPManager->IsOwnershipKnown() && _rewardForVipSubscribe->IsGranted()) {
    _rewardForVipSubscribe->ReturnReward();
    // What was taken back comes off the hero at once.
    ProductsContainer& products = _rewardForVipSubscribe->Products();
    for (const ProductPtr& product : products.Products()) {
      if (products.IsProductActive(product->TypeId, product->Id)) product->SelectedEvent.Raise();
    }
  }
}

void ShowVipSubPopUp::FillTexts() {
  // Set before the request, so that the store's price replaces it whenever the callback comes,
  // even within the call.
  weekSubscriptionCurrentPrice->SetText(StandInPrice(WeekPrice));
  _iAPManager->TryGetLocalizedPriceWithIso(IAPProduct::VipSub,
                                           [this](services::Price price, const std::string& iso) {
                                             weekSubscriptionCurrentPrice->SetText(PriceWithIso(price, iso));
                                           });
  weekSubscriptionOldPrice->SetText(StandInPrice(WeekOldPrice));
  monthSubscriptionCurrentPrice->SetText(StandInPrice(MonthPrice));
  _iAPManager->TryGetLocalizedPriceWithIso(IAPProduct::VipSubMonth,
                                           [this](services::Price price, const std::string& iso) {
                                             monthSubscriptionCurrentPrice->SetText(PriceWithIso(price, iso));
                                           });
  // FillTexts() runs again when ownership becomes known. The number is put in front of the label's
  // present text, so a second pass would make it "7 7" and the rest.
  if (!_periodsWritten) {
    _periodsWritten = true;
    weekSubscriptionPeriod->SetText(fmt::format("{} {}", WeekDays, weekSubscriptionPeriod->Text()));
    monthSubscriptionPeriod->SetText(fmt::format("{} {}", MonthDays, monthSubscriptionPeriod->Text()));
  }
}

// More than a question: a true answer also stores the level as shown, and a postponed one stores
// the delay. With start 3 and frequency 5, levels 3, 8 and 13 hit. If level 8 is asked with
// `delay`, the answer is false; a call at level 9, which is no hit, then finds the stored delay,
// clears it and answers true.
bool ShowVipSubPopUp::IsShowScreen(int currentLevelNumber, bool delay, bool dailyBonus) {
  Prepare();
  const int start = _quillmarConfig->VipSubScreenLevelStart();
  const int frequency = _quillmarConfig->VipSubDisplayFrequency();
  // The first comparison is needed for a start that is not below the frequency, which no remainder
  // can equal: with start 10 and frequency 5, only level 10 hits.
  const bool levelHit = currentLevelNumber == start || LevelInPeriod(currentLevelNumber, frequency) == start;
  const bool bonusHit = dailyBonus && _quillmarConfig->VipSubDailyShown();
  // The comparison with ShowLevel() keeps one level from being offered twice in a row.
  const bool eligible = (levelHit || bonusHit) && !_iAPManager->IsSubscribed() &&
                        _quillmarConfig->VipSubOptionIndex() != 0 && currentLevelNumber != ShowLevel() &&
                        _iAPManager->ProductExists(IAPProduct::VipSub);
  if (eligible) {
    // A daily bonus hit is shown at once, even when a delay is asked for.
    if (delay && !bonusHit) {
      SetDelay(true);
      return false;
    }
    SetShowLevel(currentLevelNumber);
    return true;
  }
  if (IsDelay()) {
    SetDelay(false);
    SetShowLevel(currentLevelNumber);
    return true;
  }
  return false;
}

void ShowVipSubPopUp::ShowScreen() {
  Prepare();
  // The click handlers are added with each opening and taken off by RemoveListeners(), which both
  // HideScreen() and a successful Bought() call.
  subscribeWeek->clicked.Subscribe(*this, [this] { Buy(IAPProduct::VipSub); });
  subscribeMonth->clicked.Subscribe(*this, [this] { Buy(IAPProduct::VipSubMonth); });
  closeButton->clicked.Subscribe(*this, &ShowVipSubPopUp::HideScreen);
  FollowBuyable(*_iAPManager, *subscribeWeek, IAPProduct::VipSub);
  FollowBuyable(*_iAPManager, *subscribeMonth, IAPProduct::VipSubMonth);

  ToolsFinder& tools = ToolsFinder::Find();
  tools.GetScreensManager().HideStartScreen();
  // A dimming round the panel switches itself off once a close has faded it, and comes back with each
  // opening.
  if (const auto dimming = firstOption->Parent()->Get<DarkBackground>()) dimming->Appear();
  firstOption->SetActive(true);
  // A second opening can come while the last close still plays; it must not finish that close.
  animator->Restart();
  // What the last close switched off, even where its preset has not woken yet.
  for (Object* part : firstOption->Children()) {
    if (!part->Get<ScreenStatePreset>()) part->SetActive(true);
  }
  tools.GetAnalyticsManager().VipSubscribeShown();

  AdsManager& ads = tools.GetAdsManager();
  ads.HideBanner();
  // A banner can finish loading after the hide above. This handler hides it again for as long as
  // the pop-up is open.
  BannerEvents().Loaded.Subscribe(*this, [&ads] { ads.HideBanner(); });
}

void ShowVipSubPopUp::HideScreen() {
  ToolsFinder& tools = ToolsFinder::Find();
  scrollViewController->Hide();
  tools.GetScreensManager().ShowStartScreen();
  animator->SetTrigger(Hide);

  // Must come before DisplayBanner(), or a banner loaded for that call would be hidden again by
  // the pop-up's own handler.
  BannerEvents().Loaded.Unsubscribe(*this);
  tools.GetDorvaneAdsManager().DisplayBanner();
  tools.GetSoundController().ButtonClick();

  OnScreenHidden.Raise();
  RemoveListeners();
}

void ShowVipSubPopUp::RemoveListeners() {
  subscribeWeek->clicked.Unsubscribe(*this);
  subscribeMonth->clicked.Unsubscribe(*this);
  closeButton->clicked.Unsubscribe(*this);
}

// Asks the store's state rather than the grant, so nothing is shown unless IsSubscribed() already
// holds.
void ShowVipSubPopUp::ShowVipReward() {
  Prepare();
  if (_iAPManager->IsSubscribed()) vipReward->Show();
}

bool ShowVipSubPopUp::VipRewardShown() const { return vipReward->Owner().IsActive(); }

void ShowVipSubPopUp::Buy(IAPProduct product) {
  // Put up before the purchase starts, so that an answer arriving within BuyProduct() still finds
  // it there to hide.
  purchaseProcessingScreen->ShowScreen();
  _iAPManager->BuyProduct(product, IAPProductCartType::SubscriptionScreen,
                          {*this, [this](bool success) { Bought(success); }});
  ToolsFinder::Find().GetSoundController().ButtonClick();
}

void ShowVipSubPopUp::Bought(bool success) {
  if (success) {
    // The pop-up is not closed as usual, so what opened it must be let go of here.
    RemoveListeners();
    BannerEvents().Loaded.Unsubscribe(*this);
    // Needs no IsGranted() test: with a grant already in force, GetReward() leaves the earlier
    // record as it is.
    _rewardForVipSubscribe->GetReward();
    _finalButtonsController->SetIsSubscribe(true);
    ShowVipReward();
    PurchaseComplete();
    _shopStorageButton->CheckButtonVisibility();
  } else {
    // The click and banner handlers stay in place after a failure, as the pop-up is still open and
    // the player can try again.
    PurchaseFail();
  }
  // Reached after success and failure alike, and takes away the screen that Buy() put up.
  purchaseProcessingScreen->HideScreen();
}

void ShowVipSubPopUp::PurchaseComplete() {
  StartRoutine(CloseAfterPurchase());
  _shopStorageButton->targetLevel = 0;
  ToolsFinder::Find().GetAnalyticsManager().VipSubscribeSuccess();
}

Routine ShowVipSubPopUp::CloseAfterPurchase() {
  // The wait lets the rest of Bought() finish before the pop-up is hidden and its listeners are
  // told.
  co_await PhysicsStep();
  Owner().GetInChildren<HidePopUp>(true)->Hide();
  // HideScreen() does not run on this path, so the event has to be raised here as well.
  OnScreenHidden.Raise();
}

void ShowVipSubPopUp::PurchaseFail() { ToolsFinder::Find().GetAnalyticsManager().VipSubscribeFail(); }

void ShowVipSubPopUp::VipSubscribeClick() { ToolsFinder::Find().GetAnalyticsManager().VipSubscribeClicked(); }

// With nothing stored this is 0, so IsShowScreen() counts level 0 as already shown.
int ShowVipSubPopUp::ShowLevel() const { return Use<Preferences>().GetInt(IsShowLevelNoAdsShowing, 0); }
bool ShowVipSubPopUp::IsDelay() const { return Use<Preferences>().GetInt(IsDelayNoAdsShowing, 0) == 1; }
void ShowVipSubPopUp::SetShowLevel(int level) { Use<Preferences>().SetInt(IsShowLevelNoAdsShowing, level); }
void ShowVipSubPopUp::SetDelay(bool delay) { Use<Preferences>().SetInt(IsDelayNoAdsShowing, delay ? 1 : 0); }

}  // namespace dorvane
