/*
 * Handles the buttons that restart a won level or lead on to the next. The restart choice is made
 * once, after a delay, while the rewarded restart reloads the scene only from the advert's
 * callback.
 */
#include "game/screens/final_buttons.h"

#include "game/config/remote_config_factory.h"
#include "game/levels/map_builder.h"
#include "game/levels/world_chose.h"
#include "game/missions/mission_screen_display.h"
#include "game/screens/result_stars.h"
#include "game/screens/screen_tools.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr int StarsForFreeRestart = 3;

/// Straight from the preferences, so level 1 of a fresh install is reported as 0.
int StoredLevel() { return SavedLevel(0); }

}  // namespace

void CustomFinalButtonsController::OnStart() {
  // The config is only checked for being there; no setting is read from it here.
  if (!QuillmarRemoteConfigFactory::Create()) throw std::runtime_error("QuillmarConfig is null");
  After(Seconds(delayButtonsShow), [this] { ShowButtons(); });
}

void CustomFinalButtonsController::ShowButtons() {
  ToolsFinder& tools = ToolsFinder::Find();
  // Three stars on a crystal level do not earn the free restart, so that case falls through to the
  // advert button unless `_isSubscribe` is set. With no advert loaded at this moment, neither
  // button is switched on.
  const bool hasEarnedIt = ResultStarsWrapper::GetResultLevelStars() == StarsForFreeRestart &&
                           !tools.GetMapBuilder().isCrystalLevel();
  if (hasEarnedIt || _isSubscribe) {
    defaultButtonRestart->SetActive(true);
  } else if (tools.GetAdsManager().RewardedIsLoaded()) {
    rewardButtonRestart->SetActive(true);
  }
}

void CustomReloadScene::ReloadSceneForRewarded() {
  PlayClick();
  Analytics().RewardedRestartClicked(StoredLevel());
  const auto restart = [] {
    // Reported before the reload, which replaces the running scene.
    Analytics().RewardedLevelRestarted(StoredLevel());
    ReloadActiveScene();
  };
  ToolsFinder::Find().GetAdsManager().ShowRewarded("level_fail_ruxo", {*this, restart});
}

void NextLevelEvent::OnStart() {
  // One button is a sibling of this object and the other its own child; both advance the mission
  // display and then the colour scheme.
  for (Object* button : {&Owner().Parent()->Child(NameButtonNextLevel), &Owner().Child(NameButtonNoThanks)}) {
    ClickOf(button).Subscribe(*this, [] {
      MissionScreenDisplay::Find().NextLevelShowing();
      RequireObject("GameManager").Require<CrystalRushLevelGetter>().NextColorScheme();
    });
  }
}

}  // namespace dorvane
