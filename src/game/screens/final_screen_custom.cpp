/*
 * Runs a win screen whose multiplier is read from a child's button at the moment the advert pays.
 * On start it picks one of two main layouts, by whether an advert is ready. Both Next and
 * NextLevel lead through GoOn to NextSequence, which settles missions, pay and colours before the
 * base class flies the diamonds and moves on.
 */
#include "game/screens/final_screen_custom.h"

#include "game/levels/world_chose.h"
#include "game/missions/mission_screen_display.h"
#include "game/rewards/get_x_button_initialization.h"
#include "game/screens/screen_tools.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {
namespace {

/// From a press of the multiplier to the Next button, whether or not the advert pays.
constexpr float RewardedPresetDelay = 3;

}  // namespace

void FinalScreenCustom::OnStart() {
  // Required up front, because the reward in GetXClicked reads the multiplier through this handle
  // without testing it.
  const Handle<Object> holder = GetElement(GetXButtonInitializationMono::ObjectName);
  if (holder) _getXButtonInitialization = holder->Get<GetXButtonInitializationMono>();
  if (!_getXButtonInitialization)
    UtilsDorvane::LogAndCrash("Component GetXButtonInitializationMono not found");

  LevelWinScreen::OnStart();
  Listen(FinalScreenUIElements::RestartButton, [this] { RestartClicked(); });
  const bool hasAdvert = _scenManager->AdsManager()->RewardedIsLoaded();
  _mainPreset = hasAdvert ? _mainPresetRewardLoaded : _mainPresetRewardNotLoaded;
  _mainPreset->SetActive(true);
}

void FinalScreenCustom::GetXClicked() {
  PlayClick();
  OfferMultiplier([this] {
    const int gain = Multiply(_getXButtonInitialization->GetXButton()->Multiplier());
    // The cap limits only the diamonds in flight; the counter still climbs by the whole gain.
    ShowGain(gain, std::min(DiamondResult(), MaxParticlesOnScreen));
  });
  FreezeMainPreset();
  // If the player has gone on by then, ShowRewardedPreset does nothing.
  After(Seconds(RewardedPresetDelay), [this] { ShowRewardedPreset(); });
}

void FinalScreenCustom::NextLevel(int diamondResult) {
  if (diamondResult != 0) SetDiamondResult(diamondResult);
  GoOn();
}

void FinalScreenCustom::RestartClicked() {
  PlayClick();
  _scenManager->ShowRestartScreen();
}

Routine FinalScreenCustom::NextSequence() {
  PlayClick();
  co_await PhysicsStep();
  IMissionsContainer& missions = *MissionsContainerMono::MissionsForDayContainerInstance;
  missions.SetValue(LevelPassed, 1);
  Pay();
  missions.SetValue(CollectedCrystals, DiamondResult());
  MissionScreenDisplay::Find().NextLevelShowing();
  RequireObject("GameManager").Require<CrystalRushLevelGetter>().NextColorScheme();
  co_await FlyDiamondsAndLeave(std::min(DiamondResult(), MaxParticlesOnScreen));
}

}  // namespace dorvane
