// The one place through which the game reports what the player does. Each operation makes one event and hands
// it to every back-end in turn. Events raised before Initialize reach no back-end.
#pragma once

#include <memory>
#include <vector>

#include "game/analytics/analytics_backends.h"
#include "game/analytics/analytics_preferences.h"
#include "game/analytics/i_analytics.h"
#include "game/prelude.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

// The operations marked override serve callers that hold only an IAnalytics reference. The later
// ones, among them shorter forms such as NativeShopOpened without a level, are called on this type
// itself. Almost all of them end in DistributeAnalytics with a name from Events, so a new event
// needs a constant there, a declaration here and a one-line body.
class AnalyticsManager : public Component, public IAnalytics, public SingletonInitialization {
 public:
  /// The manager of the object named "AnalyticsManager".
  static AnalyticsManager& Find();

  // The class has no field in which to keep early events, so what is raised before this call is
  // lost and not sent later. Anything that must be counted has to come after it.
  void Initialize() override;

  void DistributeUserProperties(const std::string& key, const std::string& value);
  // AppsFlyerMonoBehaviour uses this form for facts about the install, which are the status, the
  // media source and the campaign.
  void DistributeOnceUserProperties(const std::string& key, const std::string& value);
  // The empty default lets an event without arguments be sent by its name alone. Callers usually
  // build both arguments as temporaries that die when the call ends, so a back-end that needs them
  // later must hold a copy.
  void DistributeAnalytics(const std::string& eventName, const services::EventParameters& parameters = {});

  void NoAdsClicked(int level) override;
  void NoAdsPurchased() override;
  void RestorePurchases() override;
  void PurchasesRestored() override;
  // The result can be absent, and std::nullopt is not the same as an empty text.
  void LevelFinished(int level, int resultStars, const std::optional<std::string>& result) override;
  void LevelAchieved(int level) override;
  void LevelStarted(int level) override;
  void LevelFailed(int level, int score) override;
  void LevelRestarted(int level) override;
  void LevelPaused(int level) override;
  void RewardedLevelSkipClicked(int level) override;
  void RewardedLevelSkipped(int level) override;
  void RewardedRestartClicked(int level) override;
  void RewardedLevelRestarted(int level) override;
  void IncreaseRewardClicked(int level, int score) override;
  void RewardIncreased(int level, int score) override;
  void SoundChanged(const std::string& value) override;
  void VibrationChanged(const std::string& value) override;
  void InterstitialShown() override;
  void RewardedShown() override;
  void BannerClicked() override;
  void InterstitialClicked() override;
  void RewardedClicked() override;
  void FirstLaunch() override;
  void SettingsClicked() override;
  void ShopClicked() override;
  void RateUsShown(int level, int score) override;
  void RateUsNo(int level) override;
  void RateUsYes(int level) override;
  void ConsentWindowShown() override;
  void ConsentReceived() override;
  void ConsentMoreInformation() override;
  void ShopOpened(int level, int score) override;
  void ShopClosed(int score) override;
  void UnlockRandomClicked(const std::string& item, int price, const std::string& type) override;
  void GetMoreCrystalsClicked() override;
  void MoreCrystalsReceived(int amount) override;
  void ChestRoomShown(int level) override;
  void GetMoreKeysClicked() override;
  void GetMoreKeysReceived() override;
  void NewItemApplied(int level, const std::string& item) override;
  void ChestBoxShown(int level) override;
  void ChestBoxOpened(int level, const std::string& item) override;
  void DailyBonusShown(int day) override;
  void DailyBonusRewardReceived(int amount, const std::string& item) override;
  void DailyMissionsShown(int level, int day) override;
  void DailyMissionsClaimClicked(const std::string& mission) override;
  void NativeShopOpened(int level) override;
  void UnlockClicked(const std::string& item, int price, const std::string& type) override;
  void NativeChestRoomOpened(int level) override;
  void GetExclusiveItemClicked(int step, const std::string& item) override;
  void RewardedChestBoxClicked(int level) override;
  void BonusLevelStarted(int level) override;
  void NativeShopPopUpShown(int level) override;
  void NoAdsPopUpShown(int level) override;
  void VipSubscribeShown() override;
  void VipSubscribeClicked() override;
  void VipSubscribeBuyClicked() override;
  void VipSubscribeSuccess() override;
  void VipSubscribeFail() override;

  // The number of arguments picks the overload: two here, three in the interface form, five in the
  // next one.
  void UnlockRandomClicked(const std::string& item, int price);
  void UnlockRandomClicked(const std::string& item, int price, const std::string& skinType, int skinId,
                           int level);
  void DailyBonusRewardReceived(int amount);
  void NativeShopOpened();
  void NativeChestRoomOpened();
  void NoAdsBundleShown(int level);
  void NoAdsOfferShown(int level, bool sale);
  void NoAdsBundleGetButtonClicked(int level);
  void NoAdsOfferGetButtonClicked(int level, bool sale);
  void NoAdsBundleFail();
  void NoAdsOfferFail();
  // The parameters are bare texts without keys, unlike the named ones that DistributeAnalytics
  // takes.
  void CustomEvent(const std::string& eventName, const std::vector<std::string>& eventParams);
  // The three consent operations take no level, because their bodies read the current one from
  // GamePropertiesImpl.
  void GdprShown();
  void GdprAccepted();
  void GdprPrivacyPolicyClicked();

 private:
  // Made together with the manager, so it is there even before Initialize. The counts lie in the
  // stored preferences and not in this object, so a new manager goes on from the old numbers.
  std::unique_ptr<AnalyticsPreferences> _analyticsPreferences = AnalyticsPreferencesFactory::Create();
  // The manager owns the back-ends. Members are destroyed in reverse order, so these go before
  // _analyticsPreferences.
  std::vector<std::unique_ptr<Analytics>> _analyticsImpls;
};

}  // namespace dorvane
