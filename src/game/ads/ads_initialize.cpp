/*
 * Starts the advert service by way of a presenter, which Initialize has to make first because
 * StartAdsInit calls through it.
 */
#include "game/ads/ads_initialize.h"

#include "game/ads/test_ad_ids.h"
#include "game/startup/utils_dorvane.h"
#include "services/ads/ad_service.h"
#include "services/settings.h"

namespace dorvane {

void InitializationAds::StartInitialization() {
  Use<services::AdService>().Start(Use<services::Settings>().adsKey, TestAdIds::TestDeviceList());
}

void AdsInitialize::Initialize() {
  _adsInitializePresenter = std::make_unique<AdsInitializePresenterImpl>(*this);
  StartAdsInit();
}

void AdsInitialize::SetIronSourceProductionKey(std::string key) {
  // Tested before the move, while `key` still holds its text.
  if (key.empty()) UtilsDorvane::Crash();
  _ironSourceProductionKey = std::move(key);
}

}  // namespace dorvane
