// The names that reach the analytics services. Reports are built on them: never correct their spelling.
#pragma once

namespace dorvane {

namespace Events {
// DistributeAnalytics takes a std::string, so these arrays are converted at each call.
// NormalizeForFirebase lower-cases a name and turns its spaces into underscores, which makes this
// one "no_ads_clicked". Two names that differ only in capitals would become one event there.
inline constexpr char NoAdsClicked[] = "No Ads Clicked";
// "NoAds" is one word here and two in the other no-ads events. Normalized, it begins with "noads_"
// and not "no_ads_", so a search by prefix has to look for both.
inline constexpr char NoAdsPurchased[] = "NoAds Purchased";
inline constexpr char RestorePurchases[] = "Restore Purchases";
// Differs from the event above only in word order and ending, so the two are easily mixed up in a
// report.
inline constexpr char PurchasesRestored[] = "Purchases Restored";
inline constexpr char LevelFinished[] = "Level Finished";
inline constexpr char LevelAchieved[] = "Level Achieved";
inline constexpr char LevelStarted[] = "Level Started";
inline constexpr char LevelFailed[] = "Level Failed";
inline constexpr char LevelRestarted[] = "Level Restarted";
inline constexpr char LevelPaused[] = "Level Paused";
inline constexpr char RewardedLevelSkipClicked[] = "Rewarded Level Skip Clicked";
inline constexpr char RewardedLevelSkipped[] = "Rewarded Level Skipped";
inline constexpr char RewardedRestartClicked[] = "Rewarded Restart Clicked";
inline constexpr char RewardedLevelRestarted[] = "Rewarded Level Restarted";
inline constexpr char IncreaseRewardClicked[] = "Increase Reward Clicked";
inline constexpr char RewardIncreased[] = "Reward Increased";
inline constexpr char SoundChanged[] = "Sound Changed";
inline constexpr char VibrationChanged[] = "Vibration Changed";
inline constexpr char InterstitialShown[] = "Interstitial Shown";
inline constexpr char RewardedShown[] = "Rewarded Shown";
inline constexpr char BannerClicked[] = "Banner Clicked";
inline constexpr char InterstitialClicked[] = "Interstitial Clicked";
inline constexpr char RewardedClicked[] = "Rewarded Clicked";
inline constexpr char FirstLaunch[] = "First Launch";
inline constexpr char SettingsClicked[] = "Settings Clicked";
inline constexpr char ShopClicked[] = "Shop Clicked";
// Only spaces become underscores, and capitals inside a word leave no mark: this turns into
// "rateus_shown".
inline constexpr char RateUsShown[] = "RateUs Shown";
inline constexpr char RateUsNo[] = "RateUs No";
inline constexpr char RateUsYes[] = "RateUs Yes";
inline constexpr char ConsentWindowShown[] = "Consent Window Shown";
inline constexpr char ConsentReceived[] = "Consent Received";
inline constexpr char ConsentMoreInformation[] = "Consent More Information";
inline constexpr char ShopOpened[] = "Shop Opened";
inline constexpr char ShopClosed[] = "Shop Closed";
inline constexpr char UnlockRandomClicked[] = "Unlock Random Clicked";
inline constexpr char GetMoreCrystalsClicked[] = "Get More Crystals Clicked";
inline constexpr char MoreCrystalsReceived[] = "More Crystals Received";
inline constexpr char ChestRoomShown[] = "Chest Room Shown";
inline constexpr char GetMoreKeysClicked[] = "Get More Keys Clicked";
inline constexpr char GetMoreKeysReceived[] = "Get More Keys Received";
inline constexpr char NewItemApplied[] = "New Item Applied";
inline constexpr char ChestBoxShown[] = "Chest Box Shown";
inline constexpr char ChestBoxOpened[] = "Chest Box Opened";
inline constexpr char DailyBonusShown[] = "Daily Bonus Shown";
inline constexpr char DailyBonusRewardReceived[] = "Daily Bonus Reward Received";
// The text has the word "Screen", which the constant's name lacks. Search reports for the text,
// not for the name used in the code.
inline constexpr char DailyMissionsShown[] = "Daily Missions Screen Shown";
// The longest event name here, with 28 characters. The event limit in firebase_extensions.cpp is
// 40, so none of these names is cut.
inline constexpr char DailyMissionsClaimClicked[] = "Daily Missions Claim Clicked";
inline constexpr char NativeShopOpened[] = "Native Shop Opened";
inline constexpr char UnlockClicked[] = "Unlock Clicked";
inline constexpr char NativeChestRoomOpened[] = "Native Chest Room Opened";
inline constexpr char GetExclusiveItemClicked[] = "Get Exclusive Item Clicked";
// "Chestbox" is one word here, but "Chest Box" is two in the shown and opened events, so their
// normalized forms differ as well.
inline constexpr char RewardedChestBoxClicked[] = "Rewarded Chestbox Clicked";
inline constexpr char BonusLevelStarted[] = "Bonus Level Started";
inline constexpr char NativeShopPopUpShown[] = "Native Shop Pop Up Shown";
inline constexpr char NoAdsPopUpShown[] = "No Ads Pop Up Shown";
inline constexpr char VipSubscribeShown[] = "Vip Subscribe Shown";
inline constexpr char VipSubscribeClicked[] = "Vip Subscribe Clicked";
inline constexpr char VipSubscribeBuyClicked[] = "Vi pSubscribe Buy Clicked";
// Ends in "Successfully" where the constant says Success, while the failure event ends in plain
// "Fail".
inline constexpr char VipSubscribeSuccess[] = "Vip Subscribe Successfully";
inline constexpr char VipSubscribeFail[] = "Vip Subscribe Fail";
inline constexpr char NoAdsBundleShown[] = "No Ads Bundle Shown";
inline constexpr char NoAdsOfferShown[] = "No Ads Offer Shown";
// The word "Button" from the constant is not in the text, and the same holds for the offer's event
// below.
inline constexpr char NoAdsBundleGetButtonClicked[] = "No Ads Bundle Get Clicked";
inline constexpr char NoAdsOfferGetButtonClicked[] = "No Ads Offer Get Clicked";
inline constexpr char NoAdsBundleFail[] = "No Ads Bundle Fail";
inline constexpr char NoAdsOfferFail[] = "No Ads Offer Fail";
inline constexpr char GdprShown[] = "GDPR Shown";
inline constexpr char GdprAccepted[] = "GDPR Accepted";
// Does not begin with "GDPR" like the two before it, so a report that filters on that prefix
// leaves it out.
inline constexpr char GdprPrivacyPolicyClicked[] = "Privacy Policy Clicked";
}  // namespace Events

namespace FacebookParameters {
// These are parameter keys and not event names. They are written with capitals, unlike the plain
// "level" that the manager's events send, so the two count as different keys unless they are
// normalized.
inline constexpr char LevelNumberParam[] = "Level Number";
inline constexpr char ContentTypeParam[] = "Type";
inline constexpr char ContentIdParam[] = "ID";
}  // namespace FacebookParameters

namespace UserProperties {
// The text says "ASMR" where the constant says Continuous, so the property can't be found by the
// name used in the code.
inline constexpr char UserContinuousHapticEligible[] = "ASMR Haptic Eligible";
// With 23 characters this is one short of the user property limit of 24 in
// firebase_extensions.cpp. A name longer by two would lose its end there.
inline constexpr char UserIOSSimpleHapticLegit[] = "iOS Simple Haptic Legit";
inline constexpr char UserIOSDeviceModel[] = "iOS Device Model";
}  // namespace UserProperties

}  // namespace dorvane
