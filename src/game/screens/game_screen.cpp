/*
 * Connects the buttons shown during play to pausing, restarting and skipping. A restart reports
 * and reloads at once. A skip has two stages: the click only asks for a rewarded advert, and
 * SkipLevel, run as its reward, moves on to the next level and reloads the scene.
 */
#include "game/screens/game_screen.h"

#include "game/screens/level_loader.h"
#include "game/screens/screen_tools.h"

namespace dorvane {

void GameScreen::OnStart() {
  using namespace GameScreenUIElements;
  ClickOf(GetElement(RestartButton)).Subscribe(*this, &GameScreen::RestartClicked);
  ClickOf(GetElement(PauseButton)).Subscribe(*this, &GameScreen::PauseClicked);
  ClickOf(GetElement(SkipLevelButton)).Subscribe(*this, &GameScreen::SkipLevelClicked);
}

void GameScreen::PauseClicked() {
  _scenManager->ShowPauseScreen();
  // The pause screen has sent this too; the reports count on there being two.
  Analytics().LevelPaused(_baseWrapper->GetCurrentLevel());
}

void GameScreen::RestartClicked() {
  PlayClick();
  Analytics().LevelRestarted(_baseWrapper->GetCurrentLevel());
  _levelLoader->ReloadScene("level_fail");
}

void GameScreen::SkipLevelClicked() {
  PlayClick();
  Analytics().RewardedLevelSkipClicked(_baseWrapper->GetCurrentLevel());
  _scenManager->AdsManager()->ShowRewarded("pass_ruxo", {*this, [this] { SkipLevel(); }});
}

void GameScreen::SkipLevel() {
  // Reported before SetNextLevel, so that the event carries the number of the level being skipped.
  Analytics().RewardedLevelSkipped(_baseWrapper->GetCurrentLevel());
  _baseWrapper->SetNextLevel();
  ReloadActiveScene();
}

}  // namespace dorvane
