// The events that are only a name and their arguments. Those that do more are in analytics_manager.cpp.
#include "game/analytics/analytics_manager.h"
#include "game/analytics/event_text.h"
#include "game/analytics/events.h"
#include "game/analytics/game_properties.h"

namespace dorvane {

// The unnamed level keeps the signature that the interface asks for but stays out of the event:
// NoAdsClicked(7) sends the name with an empty parameter list.
void AnalyticsManager::NoAdsClicked(int /*level*/) { DistributeAnalytics(Events::NoAdsClicked); }

void AnalyticsManager::NoAdsPurchased() { DistributeAnalytics(Events::NoAdsPurchased); }

void AnalyticsManager::RestorePurchases() { DistributeAnalytics(Events::RestorePurchases); }

// Neither this nor RestorePurchases calls the other, so each is reported only when the caller
// raises it.
void AnalyticsManager::PurchasesRestored() { DistributeAnalytics(Events::PurchasesRestored); }

// Events in this file that carry a level share the key "level", so reports can group them by it.
// The number goes out as given, and 0 or a negative value is sent too.
void AnalyticsManager::LevelRestarted(int level) {
  DistributeAnalytics(Events::LevelRestarted, {{"level", level}});
}

void AnalyticsManager::LevelPaused(int level) {
  DistributeAnalytics(Events::LevelPaused, {{"level", level}});
}

// The click does not lead to RewardedLevelSkipped by itself. The two are counted apart, which lets
// a report show clicks that ended without a skip.
void AnalyticsManager::RewardedLevelSkipClicked(int level) {
  DistributeAnalytics(Events::RewardedLevelSkipClicked, {{"level", level}});
}

void AnalyticsManager::RewardedLevelSkipped(int level) {
  DistributeAnalytics(Events::RewardedLevelSkipped, {{"level", level}});
}

void AnalyticsManager::RewardedRestartClicked(int level) {
  DistributeAnalytics(Events::RewardedRestartClicked, {{"level", level}});
}

void AnalyticsManager::RewardedLevelRestarted(int level) {
  DistributeAnalytics(Events::RewardedLevelRestarted, {{"level", level}});
}

// IncreaseRewardClicked(4, 250) sends level 4 and score 250.
void AnalyticsManager::IncreaseRewardClicked(int level, int score) {
  DistributeAnalytics(Events::IncreaseRewardClicked, {{"level", level}, {"score", score}});
}

// Uses the same two keys as IncreaseRewardClicked, so that click and outcome can be compared. A
// key renamed in one must be renamed in the other.
void AnalyticsManager::RewardIncreased(int level, int score) {
  DistributeAnalytics(Events::RewardIncreased, {{"level", level}, {"score", score}});
}

// The text is sent exactly as the caller wrote it, without the TrueOrFalse form used for flags.
// Callers must keep to one spelling, or "on" and "On" become two values in a report.
void AnalyticsManager::SoundChanged(const std::string& value) {
  DistributeAnalytics(Events::SoundChanged, {{"value", value}});
}

void AnalyticsManager::VibrationChanged(const std::string& value) {
  DistributeAnalytics(Events::VibrationChanged, {{"value", value}});
}

void AnalyticsManager::BannerClicked() { DistributeAnalytics(Events::BannerClicked); }

void AnalyticsManager::InterstitialClicked() { DistributeAnalytics(Events::InterstitialClicked); }

void AnalyticsManager::RewardedClicked() { DistributeAnalytics(Events::RewardedClicked); }

// Nothing here remembers an earlier call, so each call sends the event. The caller decides what
// counts as the first launch.
void AnalyticsManager::FirstLaunch() { DistributeAnalytics(Events::FirstLaunch); }

void AnalyticsManager::SettingsClicked() { DistributeAnalytics(Events::SettingsClicked); }

void AnalyticsManager::ShopClicked() { DistributeAnalytics(Events::ShopClicked); }

void AnalyticsManager::RateUsShown(int level, int score) {
  DistributeAnalytics(Events::RateUsShown, {{"level", level}, {"score", score}});
}

// Both answers carry the level but not the score, which is sent only with RateUsShown.
void AnalyticsManager::RateUsNo(int level) { DistributeAnalytics(Events::RateUsNo, {{"level", level}}); }

void AnalyticsManager::RateUsYes(int level) { DistributeAnalytics(Events::RateUsYes, {{"level", level}}); }

void AnalyticsManager::ConsentWindowShown() { DistributeAnalytics(Events::ConsentWindowShown); }

void AnalyticsManager::ConsentReceived() { DistributeAnalytics(Events::ConsentReceived); }

void AnalyticsManager::ConsentMoreInformation() { DistributeAnalytics(Events::ConsentMoreInformation); }

void AnalyticsManager::ShopOpened(int level, int score) {
  DistributeAnalytics(Events::ShopOpened, {{"level", level}, {"score", score}});
}

// Has no level, so the level of a visit is known only from ShopOpened. The score is in both: 500
// on opening and 300 on closing show a drop of 200.
void AnalyticsManager::ShopClosed(int score) { DistributeAnalytics(Events::ShopClosed, {{"score", score}}); }

// The price is sent as a number and the other two as text, so one parameter list holds both kinds
// of value.
void AnalyticsManager::UnlockRandomClicked(const std::string& item, int price, const std::string& type) {
  DistributeAnalytics(Events::UnlockRandomClicked, {{"item", item}, {"price", price}, {"type", type}});
}

void AnalyticsManager::GetMoreCrystalsClicked() { DistributeAnalytics(Events::GetMoreCrystalsClicked); }

void AnalyticsManager::MoreCrystalsReceived(int amount) {
  DistributeAnalytics(Events::MoreCrystalsReceived, {{"amount", amount}});
}

void AnalyticsManager::ChestRoomShown(int level) {
  DistributeAnalytics(Events::ChestRoomShown, {{"level", level}});
}

void AnalyticsManager::GetMoreKeysClicked() { DistributeAnalytics(Events::GetMoreKeysClicked); }

void AnalyticsManager::GetMoreKeysReceived() { DistributeAnalytics(Events::GetMoreKeysReceived); }

void AnalyticsManager::NewItemApplied(int level, const std::string& item) {
  DistributeAnalytics(Events::NewItemApplied, {{"level", level}, {"item", item}});
}

// A different event from ChestRoomShown, though both carry only a level. The name alone tells them
// apart.
void AnalyticsManager::ChestBoxShown(int level) {
  DistributeAnalytics(Events::ChestBoxShown, {{"level", level}});
}

void AnalyticsManager::ChestBoxOpened(int level, const std::string& item) {
  DistributeAnalytics(Events::ChestBoxOpened, {{"level", level}, {"item", item}});
}

// Sends the day without a level, while DailyMissionsShown sends both.
void AnalyticsManager::DailyBonusShown(int day) {
  DistributeAnalytics(Events::DailyBonusShown, {{"day", day}});
}

// Amount and item go out together. The shorter overload below uses the same event name and leaves
// the item out.
void AnalyticsManager::DailyBonusRewardReceived(int amount, const std::string& item) {
  DistributeAnalytics(Events::DailyBonusRewardReceived, {{"amount", amount}, {"item", item}});
}

void AnalyticsManager::DailyMissionsShown(int level, int day) {
  DistributeAnalytics(Events::DailyMissionsShown, {{"level", level}, {"day", day}});
}

void AnalyticsManager::DailyMissionsClaimClicked(const std::string& mission) {
  DistributeAnalytics(Events::DailyMissionsClaimClicked, {{"mission", mission}});
}

void AnalyticsManager::NativeShopOpened(int level) {
  DistributeAnalytics(Events::NativeShopOpened, {{"level", level}});
}

// Has the same keys as the three-argument UnlockRandomClicked, so a report can compare the two
// kinds of unlock by item, price and type.
void AnalyticsManager::UnlockClicked(const std::string& item, int price, const std::string& type) {
  DistributeAnalytics(Events::UnlockClicked, {{"item", item}, {"price", price}, {"type", type}});
}

void AnalyticsManager::NativeChestRoomOpened(int level) {
  DistributeAnalytics(Events::NativeChestRoomOpened, {{"level", level}});
}

// Carries a step where most item events have a level or a price, so it can't be grouped by level.
void AnalyticsManager::GetExclusiveItemClicked(int step, const std::string& item) {
  DistributeAnalytics(Events::GetExclusiveItemClicked, {{"step", step}, {"item", item}});
}

void AnalyticsManager::RewardedChestBoxClicked(int level) {
  DistributeAnalytics(Events::RewardedChestBoxClicked, {{"level", level}});
}

void AnalyticsManager::BonusLevelStarted(int level) {
  DistributeAnalytics(Events::BonusLevelStarted, {{"level", level}});
}

void AnalyticsManager::NativeShopPopUpShown(int level) {
  DistributeAnalytics(Events::NativeShopPopUpShown, {{"level", level}});
}

// As in NoAdsClicked, the level is accepted for the interface and not sent, while
// NativeShopPopUpShown does send its own.
void AnalyticsManager::NoAdsPopUpShown(int /*level*/) { DistributeAnalytics(Events::NoAdsPopUpShown); }

void AnalyticsManager::VipSubscribeShown() { DistributeAnalytics(Events::VipSubscribeShown); }

void AnalyticsManager::VipSubscribeClicked() { DistributeAnalytics(Events::VipSubscribeClicked); }

// The subscription events keep no state between them. Nothing here makes a success or a failure
// follow a buy click, so the order in the reports is the order of the calls.
void AnalyticsManager::VipSubscribeBuyClicked() { DistributeAnalytics(Events::VipSubscribeBuyClicked); }

void AnalyticsManager::VipSubscribeSuccess() { DistributeAnalytics(Events::VipSubscribeSuccess); }

void AnalyticsManager::VipSubscribeFail() { DistributeAnalytics(Events::VipSubscribeFail); }

// Leaves the key "type" out altogether and does not send an empty text for it. Reports on this
// event must therefore allow for the key to be absent.
void AnalyticsManager::UnlockRandomClicked(const std::string& item, int price) {
  DistributeAnalytics(Events::UnlockRandomClicked, {{"item", item}, {"price", price}});
}

// DailyBonusRewardReceived(50) sends only amount 50, under the same event name as the form with an
// item.
void AnalyticsManager::DailyBonusRewardReceived(int amount) {
  DistributeAnalytics(Events::DailyBonusRewardReceived, {{"amount", amount}});
}

// Shares its event name with the overload that takes a level. A caller without a level should use
// this one and not pass a made-up number, which would be counted as a real level.
void AnalyticsManager::NativeShopOpened() { DistributeAnalytics(Events::NativeShopOpened); }

void AnalyticsManager::NativeChestRoomOpened() { DistributeAnalytics(Events::NativeChestRoomOpened); }

void AnalyticsManager::NoAdsBundleShown(int level) {
  DistributeAnalytics(Events::NoAdsBundleShown, {{"level", level}});
}

// The flag is sent as text: NoAdsOfferShown(3, true) gives level 3 and sale "True".
void AnalyticsManager::NoAdsOfferShown(int level, bool sale) {
  DistributeAnalytics(Events::NoAdsOfferShown, {{"level", level}, {"sale", TrueOrFalse(sale)}});
}

void AnalyticsManager::NoAdsBundleGetButtonClicked(int level) {
  DistributeAnalytics(Events::NoAdsBundleGetButtonClicked, {{"level", level}});
}

// Must write the flag in the same way as NoAdsOfferShown, or clicks could not be set against
// showings for the same kind of offer.
void AnalyticsManager::NoAdsOfferGetButtonClicked(int level, bool sale) {
  DistributeAnalytics(Events::NoAdsOfferGetButtonClicked, {{"level", level}, {"sale", TrueOrFalse(sale)}});
}

// Carries neither level nor sale, so a failure can't be traced to one showing by its parameters.
void AnalyticsManager::NoAdsBundleFail() { DistributeAnalytics(Events::NoAdsBundleFail); }

void AnalyticsManager::NoAdsOfferFail() { DistributeAnalytics(Events::NoAdsOfferFail); }

// The level is read at the moment of the call and not handed in, so the event shows the level
// stored at that time.
void AnalyticsManager::GdprShown() {
  DistributeAnalytics(Events::GdprShown, {{"level", GamePropertiesImpl::Level()}});
}

void AnalyticsManager::GdprAccepted() {
  DistributeAnalytics(Events::GdprAccepted, {{"level", GamePropertiesImpl::Level()}});
}

// Reads the level afresh, like the other two, so the three events carry different levels if it
// changes between the calls.
void AnalyticsManager::GdprPrivacyPolicyClicked() {
  DistributeAnalytics(Events::GdprPrivacyPolicyClicked, {{"level", GamePropertiesImpl::Level()}});
}

}  // namespace dorvane
