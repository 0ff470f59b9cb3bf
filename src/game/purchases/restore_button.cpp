/*
 * Runs a restore from the settings button, with the spinner covering the wait. A click shows the
 * spinner, reports the attempt and asks the manager; the answer hides the spinner, and success
 * also hides the advert banner and reports the restore.
 */
#include "game/purchases/restore_button.h"

#include "engine/device/device.h"
#include "game/ads/dorvane_ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/purchases/iap_manager.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

// On other platforms a restore request is answered with false, so the button switches its own
// object off whenever it is enabled there.
void RestoreButton::OnEnable() {
  if (Use<Device>().Platform() != DevicePlatform::IPhone) Owner().SetActive(false);
}

void RestoreButton::OnStart() {
  _toolsFinder = ToolsFinder::Find();
  _analyticsManager = _toolsFinder->GetAnalyticsManager();
  _purchaseProcessingScreen = RequireObject("PurchaseProcessingScreen").Require<PurchaseProcessingScreen>();
  _iapManager = _toolsFinder->GetIAPManager();
  _button = Owner().Require<Button>();
  _button->clicked.Subscribe(*this, &RestoreButton::RestorePurchasesClick);
}

void RestoreButton::RestorePurchasesClick() {
  // Shown before the request, because a refusal may be answered during the call itself; shown
  // afterwards, the spinner would then stay up with no answer left to hide it.
  _purchaseProcessingScreen->ShowScreen();
  _analyticsManager->RestorePurchases();
  _iapManager->RestorePurchases(IAPProductCartType::SettingsScreen,
                                Callback<bool>(*this, [this](bool restored) {
                                  if (restored) {
                                    SuccessfulRestored();
                                  } else {
                                    _purchaseProcessingScreen->HideScreen();
                                  }
                                }));
}

void RestoreButton::SuccessfulRestored() {
  _purchaseProcessingScreen->HideScreen();
  _toolsFinder->GetDorvaneAdsManager().HideBanner();
  _analyticsManager->PurchasesRestored();
}

void RestoreButton::FailRestored() { _purchaseProcessingScreen->HideScreen(); }

}  // namespace dorvane
