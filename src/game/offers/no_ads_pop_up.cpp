/*
 * Opens the older No-Ads pop-up by itself and links its buy button to the store. The route waits
 * for a quiet start screen, asks ShowNoAds whether the level calls for the pop-up, and swaps the
 * start screen for it; Closed makes the same swap backwards. The purchase button passes the
 * store's answer to the variant's PurchaseProcessor.
 */
#include "game/offers/no_ads_pop_up.h"

#include "game/offers/show_no_ads.h"
#include "game/progress/base_game_wrapper.h"
#include "game/purchases/iap_manager.h"
#include "game/purchases/purchase_processor.h"
#include "game/purchases/store_price.h"
#include "game/screens/dark_background.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

/// After the subscription's own offer, which asks 0.8 s in.
constexpr float AskAfter = 1.5f;

}  // namespace

void NoAdsPopUpRoute::OnStart() { StartRoutine(OpenWhenDue()); }

Routine NoAdsPopUpRoute::OpenWhenDue() {
  co_await Seconds(AskAfter);
  const Handle<QuillmarScreensManager> screens = ToolsFinder::Find().GetScreensManager();
  // Named before the wait: a lambda that holds a handle must not be written inside `co_await`.
  std::function<bool()> startScreenAlone = [screens] { return screens->OnlyStartScreenActive(); };
  // The delay alone is not enough, as another offer may still be open after 1.5 s.
  co_await Until(std::move(startScreenAlone));
  auto& popUp = Owner().Require<ShowNoAds>();
  // The level is read after the waiting, so the rule judges the current one. A refusal ends the
  // routine, and it is not asked again until the component starts anew.
  if (!popUp.IsShowScreen(ToolsFinder::Find().GetGameWrapper().GetCurrentLevel(), false)) co_return;
  screens->HideStartScreen();
  if (const auto dimming = Owner().GetInChildren<DarkBackground>(true)) dimming->Appear();
  popUp.ShowNoAdsScreen();
}

void NoAdsPopUpRoute::Closed() {
  Owner().Require<ShowNoAds>().HideScreen();
  ToolsFinder::Find().GetScreensManager().ShowStartScreen();
}

void NoAdsPurchaseButton::OnEnable() {
  FollowBuyable(ToolsFinder::Find().GetIAPManager(), Owner().Require<Button>(), IAPProduct::NoAds);
}

void NoAdsPurchaseButton::OnStart() {
  Owner().Require<Button>().clicked.Subscribe(*this, &NoAdsPurchaseButton::Buy);
}

void NoAdsPurchaseButton::Buy() {
  processor->ClickPurchaseButton();
  // The answer may come after the variant is gone, so the lambda holds its own handle and tests it
  // before use.
  const Handle<PurchaseProcessor> paying = processor;
  ToolsFinder::Find().GetIAPManager().BuyProduct(
      IAPProduct::NoAds, IAPProductCartType::SpecialOfferScreen, Callback<bool>(*this, [paying](bool bought) {
        if (!paying) return;
        bought ? paying->PurchaseSucceeded() : paying->PurchaseFail();
      }));
}

}  // namespace dorvane
