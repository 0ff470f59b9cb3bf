#include "game/levels/game_manager.h"

#include "game/ads/dorvane_ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/screens/quillmar_screens_manager.h"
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
  _screensManager = ToolsFinder::Find().GetScreensManager();
  _screensManager->ShowStartScreen();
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
  if (std::exchange(_finished, true)) co_return;
  _loopEnable->TurnLoop(false);
  _screensManager->HideGameScreen();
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

Routine GameManager::ShowResult(int reward) {
  while (ToolsFinder::Find().GetDorvaneAdsManager().IsShowingInterstitialAd()) co_await NextFrame();
  ToolsFinder::Find().GetSoundController().PlayLevelFinishedSound();
  _screensManager->SetDiamondsToFinalScreen(reward);
  _screensManager->ShowFinalScreen();
}

}  // namespace dorvane
