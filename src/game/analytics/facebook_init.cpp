/*
 * Reports an activation at once if the social service is already running, and otherwise starts it
 * and reports from the callback.
 */
#include "game/analytics/facebook_init.h"

#include "services/social/social_service.h"

namespace dorvane {

void FacebookInit::Initialize() {
  auto& social = Use<services::SocialService>();
  if (social.IsStarted()) {
    social.ReportActivation();
  } else {
    social.Start({*this, InitCallback}, {*this, OnHideGame});
  }
}

void FacebookInit::InitCallback() {
  auto& social = Use<services::SocialService>();
  if (!social.IsStarted()) {
    LogInfo("The social service failed to start");
    return;
  }
  social.ReportActivation();
  LogInfo("The social service started, with advertiser tracking enabled");
}

// Showing the game again sets the time scale to 1, whatever it was before the game was hidden.
void FacebookInit::OnHideGame(bool isGameShown) { Use<Clock>().SetTimeScale(isGameShown ? 1 : 0); }

}  // namespace dorvane
