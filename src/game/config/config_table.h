// The remote tuning values, declared once. Every configuration class and the admin panel take them from here.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

// KEY(type, property, name of the key's constant, key, default)
// clang-format off
#define DORVANE_CONFIG_TABLE(KEY) \
  KEY(int, BannerAdStartingLevel, ConfigBannerAdStartingLevelKey, "banner_start_level", 1) \
  KEY(int, InterstitialAdFrequencySeconds, ConfigInterstitialAdFrequencySecondsKey, "inter_ad_freq_seconds", 60) \
  KEY(int, InterstitialAdShowAmount, ConfigInterstitialAdShowAmountKey, "inter_ad_show_amount", 1) \
  KEY(int, InterstitialAdSkipAmount, ConfigInterstitialAdSkipAmountKey, "inter_ad_skip_amount", 0) \
  KEY(int, InterstitialAdStartingLevel, ConfigInterstitialAdStartingLevelKey, "inter_start_level", 2) \
  KEY(bool, NativeBannerEnabled, ConfigNativeBannerEnabledKey, "native_banner_enabled", 0) \
  KEY(float, ConfigContinuousHapticDuration, ConfigContinuousHapticDurationKey, "continuous_haptic_duration", 20.0f) \
  KEY(bool, ContinuousHapticEnabled, ConfigContinuousHapticKey, "continuous_haptic_enabled", true) \
  KEY(float, ConfigContinuousHapticIntensity, ConfigContinuousHapticIntensityKey, "continuous_haptic_intensity", 0.36f) \
  KEY(float, ConfigContinuousHapticSharpness, ConfigContinuousHapticSharpnessKey, "continuous_haptic_sharpness", 0.16f) \
  KEY(float, BladeGrowthRate, ConfigBladeGrowthRate, "blade_growth_rate", 1.0f) \
  KEY(int, HapticFramesSkipCount, ConfigHapticFramesSkipKey, "haptic_frames_skip", 3) \
  KEY(bool, HeroWobblingHead, ConfigHeroWobblingHeadKey, "hero_wobbling_head", false) \
  KEY(bool, OptimizedSlicing, ConfigOptimizedSlicingKey, "optimized_slicing", false) \
  KEY(bool, RandomizeLevels, ConfigRandomizeLevelsKey, "randomize_levels", false) \
  KEY(int, ShopStartLevel, ConfigShopStartLevel, "shop_start_level", 12) \
  KEY(float, SlicingAngularDrag, ConfigSlicingAngularDragKey, "slicing_angular_drag", 22.0f) \
  KEY(int, ChestBoxDeltaPercentage, ConfigChestBoxDeltaPercentageKey, "chestbox_delta_percentage", 10) \
  KEY(std::string, GetXButtonType, ConfigFinalScreenGetXButtonType, "final_screen_get_x_button_type", "countdown") \
  KEY(bool, LocationFinishedScreenEnabled, ConfigLocationFinishedScreenEnabled, "location_finished_screen_enabled", false) \
  KEY(bool, ShowGdprConsentForm, ConfigShowGdprConsentFormKey, "show_gdpr_consent_form", true) \
  KEY(bool, BackgroundMusicLoopEnabled, ConfigBackgroundMusicLoopKey, "bg_music_loop_enabled", false) \
  KEY(std::string, NoAdsButtonColor, ConfigNoAdsButtonColorKey, "noads_buy_button_color", "red") \
  KEY(std::string, NoAdsButtonText, ConfigNoAdsButtonTextKey, "noads_buy_button_text", "buy") \
  KEY(int, NoAdsPopUpDisplayFrequency, ConfigNoAdsPopUpDisplayFrequencyIndexKey, "noads_popup_display_frequency_index", 10) \
  KEY(int, NoAdsPopUpLevelStart, ConfigNoAdsPopUpLevelStartKey, "noads_popup_level_start", 50) \
  KEY(int, NoAdsPopUpOptionIndex, ConfigNoAdsPopUpOptionIndexKey, "noads_popup_option_index", 1) \
  KEY(int, AntiAliasingLevel, ConfigAntiAliasingLevelKey, "anti_aliasing_level", 0) \
  KEY(int, NativeShopPopUpEnabled, ConfigNativeShopPopUpEnabledKey, "native_shop_popup_enabled", 0) \
  KEY(int, VipScreenLevelStart, ConfigVipScreenLevelStartKey, "vip_screen_level_start", 7) \
  KEY(int, VipScreenOptionIndex, ConfigVipScreenOptionIndexKey, "vip_screen_option_index", 0) \
  KEY(bool, VipSubDailyShown, ConfigVipSubDailyShownKey, "vipsub_daily_shown", false) \
  KEY(int, VipSubDisplayFrequency, ConfigVipSubDisplayFrequencyIndexKey, "vipsub_display_frequency_index", 10) \
  KEY(int, VipSubScreenLevelStart, ConfigVipSubLevelStartKey, "vipsub_level_start", 0) \
  KEY(int, VipSubOptionIndex, ConfigVipSubOptionIndexKey, "vipsub_option_index", 1)
// clang-format on

namespace dorvane {

namespace QuillmarConfigValues {
// Turns a row into a named constant for its key: ConfigShopStartLevel becomes "shop_start_level".
// Only two of the columns are used, but the macro has to accept all five, because the table passes
// five to whatever macro it is given. Being inline, each constant is one object however many
// sources include this header.
#define DORVANE_KEY_CONSTANT(Type, Property, Constant, key, fallback) inline constexpr char Constant[] = key;
// A constant's name used by two rows fails to compile here. A key text used twice does not, and
// Find would then return only the first of the two rows, so the keys have to be kept distinct by
// hand.
DORVANE_CONFIG_TABLE(DORVANE_KEY_CONSTANT)
#undef DORVANE_KEY_CONSTANT
}  // namespace QuillmarConfigValues

using ConfigSetting = std::variant<int, float, bool, std::string>;

/// One row of the table.
struct ConfigEntry {
  // The property's C++ name made into text, such as "ShopStartLevel". The admin configuration
  // names it in the exception for a value of the wrong type; lookups go by the key instead.
  std::string_view property;
  // One text serves as the remote parameter's name and as the name of the preference that holds an
  // override. Renaming a key therefore leaves overrides saved under the old name unread. Like the
  // property, it is only a view: the table's rows point at string literals, and an entry built in
  // another way needs text that outlives it.
  std::string_view key;
  /// It holds the property's type.
  ConfigSetting defaultValue;
  /// As the table has it: "60", "0.36", "True".
  std::string defaultText;
};

namespace DefaultConfigValues {
// The entries come in the order of the table's rows. Adding a row is enough to extend them, and it
// also gives the admin configuration a setter. Those setters dereference the result of Find
// without a test, which holds because their keys come from the same table; a key from elsewhere
// has to be checked for null.
std::span<const ConfigEntry> Defaults();
/// Null for a key that the table lacks.
const ConfigEntry* Find(std::string_view key);
}  // namespace DefaultConfigValues

}  // namespace dorvane
