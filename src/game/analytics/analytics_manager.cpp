/*
 * Sends each analytics call to every back end in a list that Initialize builds. The methods for
 * game events put the parameters together and go through DistributeAnalytics, and some add a
 * second event when a count reaches a milestone. The social service is not in the list: the
 * methods that need it call it directly, with fewer parameters. Until Initialize has run the list
 * is empty, and distributed events reach no one.
 */
#include "game/analytics/analytics_manager.h"

#include <algorithm>
#include <span>

#include "game/analytics/analytics_initialize.h"
#include "game/analytics/events.h"
#include "services/social/social_service.h"

namespace dorvane {
namespace {

constexpr int LevelMilestones[] = {5, 10, 20, 30, 40, 50, 75, 100, 150, 200, 300};
constexpr int InterstitialMilestones[] = {1, 5, 7, 10, 15, 20, 25, 30, 50, 75};
constexpr int RewardedMilestones[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};

/// Sends "Interstitial Shown 10" and the like when `count` is one of the milestones.
void DistributeMilestone(AnalyticsManager& analytics, const char* eventName, int count,
                         std::span<const int> milestones, const services::EventParameters& parameters = {}) {
  // Only an exact match sends. For interstitials a count of 7 does and 8 does not, so a count that
  // jumped from 6 to 8 would pass the milestone without an event.
  if (std::ranges::find(milestones, count) == milestones.end()) return;
  analytics.DistributeAnalytics(fmt::format("{} {}", eventName, count), parameters);
}

// Carries the level alone; score, stars and result go only to the back ends.
void LogSocialLevelEvent(const char* eventName, int level) {
  Use<services::SocialService>().LogEvent(eventName, {{FacebookParameters::LevelNumberParam, level}});
}

}  // namespace

AnalyticsManager& AnalyticsManager::Find() {
  return RequireObject("AnalyticsManager").Require<AnalyticsManager>();
}

void AnalyticsManager::Initialize() {
  // The options are read from the same scene object, so AnalyticsInitialize has to sit beside this
  // component.
  const AnalyticsInitialize& options = Owner().Require<AnalyticsInitialize>();
  // Follows the same switch as AmplitudeInit, so events are not sent to a service that was left
  // unstarted.
  if (!options.AmplitudeDisabled()) _analyticsImpls.push_back(std::make_unique<AmplitudeAnalytics>());
  // This back end and the log are added whatever the options say; each decides on its own whether
  // to pass a call on.
  _analyticsImpls.push_back(std::make_unique<FirebaseAnalyticsImpl>(FirebaseAvailabilityFactory::Find()));
  _analyticsImpls.push_back(std::make_unique<LoggingAnalytics>(options.EnableLogs()));
}

void AnalyticsManager::DistributeUserProperties(const std::string& key, const std::string& value) {
  for (const auto& backEnd : _analyticsImpls) backEnd->SetUserProperty(key, value);
}

void AnalyticsManager::DistributeOnceUserProperties(const std::string& key, const std::string& value) {
  for (const auto& backEnd : _analyticsImpls) backEnd->SetOnceUserProperty(key, value);
}

void AnalyticsManager::DistributeAnalytics(const std::string& eventName,
                                           const services::EventParameters& parameters) {
  for (const auto& backEnd : _analyticsImpls) backEnd->LogEvent(eventName, parameters);
}

void AnalyticsManager::LevelStarted(int level) {
  DistributeAnalytics(Events::LevelStarted, {{"level", level}});
  LogSocialLevelEvent(Events::LevelStarted, level);
}

void AnalyticsManager::LevelFailed(int level, int score) {
  DistributeAnalytics(Events::LevelFailed, {{"level", level}, {"score", score}});
  LogSocialLevelEvent(Events::LevelFailed, level);
}

void AnalyticsManager::LevelFinished(int level, int resultStars, const std::optional<std::string>& result) {
  // A missing result is sent as null instead of being left out, and the Firebase back end turns it
  // into "no-value". The explicit EventValue gives both branches of the choice a common type.
  const services::EventParameters parameters{{"level", level},
                                             {"resultStars", resultStars},
                                             {"result", result ? services::EventValue(*result) : nullptr}};
  DistributeAnalytics(Events::LevelFinished, parameters);
  // Level 20 sends LevelFinished and then the LevelAchieved name with " 20" added, both with the
  // same parameters; level 21 sends only the first.
  DistributeMilestone(*this, Events::LevelAchieved, level, LevelMilestones, parameters);
  LogSocialLevelEvent(Events::LevelFinished, level);
}

// The level milestones go out with LevelFinished.
void AnalyticsManager::LevelAchieved(int /*level*/) {}

void AnalyticsManager::InterstitialShown() {
  DistributeAnalytics(Events::InterstitialShown);
  // The count comes from `_analyticsPreferences`. At 25 a second event with the number in its name
  // follows the plain one; at 26 there is only the plain one.
  DistributeMilestone(*this, Events::InterstitialShown, _analyticsPreferences->InterstitialShown(),
                      InterstitialMilestones);
}

void AnalyticsManager::RewardedShown() {
  DistributeAnalytics(Events::RewardedShown);
  DistributeMilestone(*this, Events::RewardedShown, _analyticsPreferences->RewardedShown(),
                      RewardedMilestones);
}

void AnalyticsManager::UnlockRandomClicked(const std::string& item, int price, const std::string& skinType,
                                           int skinId, int level) {
  // The shorter overload receives only the item and the price, so the skin and the level reach the
  // social service alone.
  UnlockRandomClicked(item, price);
  Use<services::SocialService>().LogEvent(Events::UnlockRandomClicked,
                                          {{FacebookParameters::LevelNumberParam, level},
                                           {FacebookParameters::ContentTypeParam, skinType},
                                           {FacebookParameters::ContentIdParam, skinId}});
}

void AnalyticsManager::CustomEvent(const std::string& eventName,
                                   const std::vector<std::string>& eventParams) {
  services::EventParameters parameters;
  // The values go out twice, as one list and singly. For "a" and "b" the parameters are
  // eventParams with both, param0 = "a" and param1 = "b". With no values the event has no
  // parameters at all.
  if (!eventParams.empty()) parameters.push_back({"eventParams", eventParams});
  for (size_t i = 0; i < eventParams.size(); ++i)
    parameters.push_back({fmt::format("param{}", i), eventParams[i]});
  DistributeAnalytics(eventName, parameters);
}

}  // namespace dorvane
