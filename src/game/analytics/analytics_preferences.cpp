/*
 * Adds one to a stored advert count and returns the result, with a separate key for each kind of
 * advert.
 */
#include "game/analytics/analytics_preferences.h"

#include <algorithm>
#include <limits>

#include "engine/storage/preferences.h"
#include "game/prelude.h"

namespace dorvane {
namespace {

int CountOneMore(const char* key) {
  auto& preferences = Use<Preferences>();
  // Clamping before the addition avoids overflow: a stored -3 gives 1, and the largest int stays
  // the largest int.
  const int count = std::clamp(preferences.GetInt(key, 0), 0, std::numeric_limits<int>::max() - 1) + 1;
  preferences.SetInt(key, count);
  return count;
}

}  // namespace

int AnalyticsPreferencesImpl::InterstitialShown() { return CountOneMore(InterstitialAdShownPrefKey); }

int AnalyticsPreferencesImpl::RewardedShown() { return CountOneMore(RewardedAdShownPrefKey); }

}  // namespace dorvane
