/*
 * This runs a level from its opening pop-ups to its result. Initialize starts the music loop and
 * chooses what to show over the start screen; GameState, FailState and FinalStateSync then switch
 * screens as play goes on. Winning waits for the finish sound, then for an interstitial, before
 * the reward appears. The _finished flag is what keeps a late fall or a second finish from
 * changing a result already reached.
 */
#include "game/levels/game_manager.h"

#include "game/ads/dorvane_ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/config/remote_config_factory.h"
#include "game/daily_bonus/daily_bonus_screen.h"
#include "game/levels/map_builder.h"
#include "game/missions/mission_screen_display.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/screens/result_stars.h"
#include "game/sound/background_music.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"
#include "game/subscription/show_vip_sub_pop_up.h"
#include "services/attribution/attribution_service.h"

namespace dorvane {

namespace {

/// The win that the attribution service is told of.
constexpr int AttributedLevel = 5;

}  // namespace

void GameManager::Initialize() {
  ResultStarsWrapper::SetResultLevelStars(0);
  _loopEnable = FindComponent<LoopEnable>();
  _loopEnable->TurnLoop(_baseWrapper->GetSoundSettings());
  // Needed before the two calls below, which both show screens through it.
  _screensManager = ToolsFinder::Find().GetScreensManager();
  OpenPopUps();
  OfferVipLevel();
}

void GameManager::OpenPopUps() {
  auto& dailyBonus = RequireObject(DailyBonusScreen::ObjectName).Require<DailyBonusScreen>();
  auto& showVipSub = RequireObject(QuillmarScreensName::VipSubscription).Require<ShowVipSubPopUp>();
  // Every rule is asked every time, since asking records the day, or the level.
  const bool missions = MissionScreenDisplay::Find().IsShowScreen();
  const bool bonus = dailyBonus.GetDailyBonusStatus();
  // Asked last because it is told what the other two rules answered.
  const bool vip = showVipSub.IsShowScreen(_baseWrapper->GetCurrentLevel(), missions || bonus, bonus);

  _screensManager->ShowStartScreen();
  // The bonus comes before missions, and missions before the VIP screen. With missions and VIP
  // both due but no bonus, only the missions screen opens.
  if (bonus && vip) {
    showVipSub.ShowScreen();
    showVipSub.ShowVipReward();
    dailyBonus.OnStartCalled();
  } else if (bonus) {
    // A routine, because the bonus has to wait until the VIP reward has gone.
    StartRoutine(BonusAfterVipReward(showVipSub, dailyBonus));
  } else if (missions) {
    _screensManager->ShowDailyMissionsScreen();
  } else if (vip) {
    showVipSub.ShowScreen();
  }
}

Routine GameManager::BonusAfterVipReward(Handle<ShowVipSubPopUp> showVipSub,
                                         Handle<DailyBonusScreen> dailyBonus) {
  _screensManager->HideStartScreen();
  showVipSub->ShowVipReward();
  while (showVipSub->VipRewardShown()) co_await NextFrame();
  _screensManager->HideStartScreen();
  dailyBonus->OnStartCalled();
}

void GameManager::OfferVipLevel() {
  const auto config = QuillmarRemoteConfigFactory::Create();
  // A crystal level alone is not enough: the configured starting level must be reached, and option
  // 0 means no offer.
  if (Owner().Require<MapBuilder>().isCrystalLevel() &&
      _baseWrapper->GetCurrentLevel() >= config->VipScreenLevelStart() &&
      config->VipScreenOptionIndex() != 0) {
    _screensManager->ShowVipLevelScreen(config->VipScreenOptionIndex());
  }
}

void GameManager::GameState() { _screensManager->ShowGameScreen(); }

void GameManager::FailState() {
  // A fall after the finish must not take the win screen, and its unpaid reward, away.
  if (_finished) return;
  _loopEnable->TurnLoop(false);
  _screensManager->ShowFailScreen();
  ToolsFinder::Find().GetAnalyticsManager().LevelFailed(_baseWrapper->GetCurrentLevel(), 0);
}

Routine GameManager::FinalStateSync(int reward) {
  co_await Seconds(FinishSoundDuration);
  // Tested after the wait, so when several finishes are under way only the first to wake goes on.
  // From here FailState does nothing.
  if (std::exchange(_finished, true)) co_return;
  _loopEnable->TurnLoop(false);
  _screensManager->HideGameScreen();
  ToolsFinder& tools = ToolsFinder::Find();
  // The result hangs on the advert's callback, while the events below are sent from this routine
  // and do not depend on it.
  tools.GetDorvaneAdsManager().ShowInterstitial(
      "level_win", {*this, [this, reward] { StartRoutine(ShowResult(reward)); }});

  const int level = _baseWrapper->GetCurrentLevel();
  tools.GetAnalyticsManager().LevelFinished(level, ResultStarsWrapper::GetResultLevelStars(),
                                            std::to_string(reward));
  if (level == AttributedLevel) {
    Use<services::AttributionService>().LogEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
  }
}

// The callback alone is not taken as the end of the advert: the sound and the final screen wait
// until it is no longer showing.
Routine GameManager::ShowResult(int reward) {
  while (ToolsFinder::Find().GetDorvaneAdsManager().IsShowingInterstitialAd()) co_await NextFrame();
  ToolsFinder::Find().GetSoundController().PlayLevelFinishedSound();
  // Set before the screen is shown, so that it opens with this level's reward.
  _screensManager->SetDiamondsToFinalScreen(reward);
  _screensManager->ShowFinalScreen();
}

}  // namespace dorvane
