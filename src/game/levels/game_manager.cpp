#include "game/levels/game_manager.h"

#include "game/ads/dorvane_ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/screens/result_stars.h"
#include "game/sound/background_music.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"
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
}

void GameManager::GameState() {}

void GameManager::FailState() {
  _loopEnable->TurnLoop(false);
  ToolsFinder::Find().GetAnalyticsManager().LevelFailed(_baseWrapper->GetCurrentLevel(), 0);
}

Routine GameManager::FinalStateSync(int reward) {
  co_await Seconds(FinishSoundDuration);
  if (std::exchange(_finished, true)) co_return;
  _loopEnable->TurnLoop(false);
  ToolsFinder& tools = ToolsFinder::Find();
  tools.GetDorvaneAdsManager().ShowInterstitial(
      "level_win", {*this, [this, reward] { StartRoutine(ShowResult(reward)); }});

  const int level = _baseWrapper->GetCurrentLevel();
  tools.GetAnalyticsManager().LevelFinished(level, ResultStarsWrapper::GetResultLevelStars(),
                                            std::to_string(reward));
  if (level == AttributedLevel) {
    Use<services::AttributionService>().LogEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
  }
}

Routine GameManager::ShowResult(int /*reward*/) {
  while (ToolsFinder::Find().GetDorvaneAdsManager().IsShowingInterstitialAd()) co_await NextFrame();
  ToolsFinder::Find().GetSoundController().PlayLevelFinishedSound();
}

}  // namespace dorvane
