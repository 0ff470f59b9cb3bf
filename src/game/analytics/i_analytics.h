// What the game can report about the player: one operation for each event. The names are in events.h.
#pragma once

#include <optional>
#include <string>

namespace dorvane {

// Callers such as the chest screens report through this interface and need not know what receives
// the events. All operations are pure, so a new one leaves an implementing class abstract until
// that class overrides it: change both together.
class IAnalytics {
 public:
  // Lets an implementation be destroyed through a pointer to this interface.
  virtual ~IAnalytics() = default;

  virtual void NoAdsClicked(int level) = 0;
  virtual void NoAdsPurchased() = 0;
  virtual void RestorePurchases() = 0;
  virtual void PurchasesRestored() = 0;
  // An optional without a value means that there is no result, which is distinct from a result
  // that is an empty string.
  virtual void LevelFinished(int level, int resultStars, const std::optional<std::string>& result) = 0;
  virtual void LevelAchieved(int level) = 0;
  virtual void LevelStarted(int level) = 0;
  virtual void LevelFailed(int level, int score) = 0;
  virtual void LevelRestarted(int level) = 0;
  virtual void LevelPaused(int level) = 0;
  virtual void RewardedLevelSkipClicked(int level) = 0;
  virtual void RewardedLevelSkipped(int level) = 0;
  virtual void RewardedRestartClicked(int level) = 0;
  virtual void RewardedLevelRestarted(int level) = 0;
  virtual void IncreaseRewardClicked(int level, int score) = 0;
  virtual void RewardIncreased(int level, int score) = 0;
  virtual void SoundChanged(const std::string& value) = 0;
  virtual void VibrationChanged(const std::string& value) = 0;
  virtual void InterstitialShown() = 0;
  virtual void RewardedShown() = 0;
  virtual void BannerClicked() = 0;
  virtual void InterstitialClicked() = 0;
  virtual void RewardedClicked() = 0;
  virtual void FirstLaunch() = 0;
  virtual void SettingsClicked() = 0;
  virtual void ShopClicked() = 0;
  virtual void RateUsShown(int level, int score) = 0;
  virtual void RateUsNo(int level) = 0;
  virtual void RateUsYes(int level) = 0;
  virtual void ConsentWindowShown() = 0;
  virtual void ConsentReceived() = 0;
  virtual void ConsentMoreInformation() = 0;
  virtual void ShopOpened(int level, int score) = 0;
  virtual void ShopClosed(int score) = 0;
  virtual void UnlockRandomClicked(const std::string& item, int price, const std::string& type) = 0;
  virtual void GetMoreCrystalsClicked() = 0;
  virtual void MoreCrystalsReceived(int amount) = 0;
  virtual void ChestRoomShown(int level) = 0;
  // The chest room sends this on the press, before it asks for the advert, so it counts presses
  // and not refills.
  virtual void GetMoreKeysClicked() = 0;
  virtual void GetMoreKeysReceived() = 0;
  // The chest box sends this right after ChestBoxOpened, and only when the prize is a product.
  // Diamonds leave it out.
  virtual void NewItemApplied(int level, const std::string& item) = 0;
  // Sent while the chest box prepares its prize, at most once for each screen object, even when
  // the prize is granted before the screen has started.
  virtual void ChestBoxShown(int level) = 0;
  // For a product, `item` is its prize name. For diamonds it is their count as plain digits, so a
  // prize of 1500 is reported as "1500", without the delimiter that the screen shows.
  virtual void ChestBoxOpened(int level, const std::string& item) = 0;
  virtual void DailyBonusShown(int day) = 0;
  // CustomChestBoxScreen passes 0 as the amount and names the prize in `item`, so a 0 from there
  // does not mean that nothing was won.
  virtual void DailyBonusRewardReceived(int amount, const std::string& item) = 0;
  virtual void DailyMissionsShown(int level, int day) = 0;
  virtual void DailyMissionsClaimClicked(const std::string& mission) = 0;
  virtual void NativeShopOpened(int level) = 0;
  virtual void UnlockClicked(const std::string& item, int price, const std::string& type) = 0;
  virtual void NativeChestRoomOpened(int level) = 0;
  virtual void GetExclusiveItemClicked(int step, const std::string& item) = 0;
  virtual void RewardedChestBoxClicked(int level) = 0;
  virtual void BonusLevelStarted(int level) = 0;
  virtual void NativeShopPopUpShown(int level) = 0;
  virtual void NoAdsPopUpShown(int level) = 0;
  virtual void VipSubscribeShown() = 0;
  virtual void VipSubscribeClicked() = 0;
  virtual void VipSubscribeBuyClicked() = 0;
  virtual void VipSubscribeSuccess() = 0;
  virtual void VipSubscribeFail() = 0;
};

}  // namespace dorvane
