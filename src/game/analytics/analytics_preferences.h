// How many adverts this player has ever seen, for the milestone events.
#pragma once

#include <memory>

namespace dorvane {

class AnalyticsPreferences {
 public:
  virtual ~AnalyticsPreferences() = default;

  /// Each counts one more advert and returns the new count.
  virtual int InterstitialShown() = 0;
  virtual int RewardedShown() = 0;
};

class AnalyticsPreferencesImpl : public AnalyticsPreferences {
 public:
  static constexpr char InterstitialAdShownPrefKey[] = "qlmr_ap_interstitial_ad_shown_pref_key";
  static constexpr char RewardedAdShownPrefKey[] = "qlmr_ap_rewarded_ad_shown_pref_key";

  int InterstitialShown() override;
  int RewardedShown() override;
};

struct AnalyticsPreferencesFactory {
  static std::unique_ptr<AnalyticsPreferences> Create() {
    return std::make_unique<AnalyticsPreferencesImpl>();
  }
};

}  // namespace dorvane
