/*
 * Runs the missions screen: the component finds its panels and the shared mission store, and a
 * presenter passes the panels' claims on to the day's record. Setup is spread over the life cycle:
 * OnCreate gathers the parts and subscribes, OnEnable checks the day and starts polling for
 * adverts, and OnStart hands the presenter to the panels. After a claim the panels are only
 * redrawn and the store saved; a new day makes them fetch their missions again.
 */
#include "game/missions/daily_mission_screen.h"

#include "game/missions/mission_panel.h"
#include "game/missions/mission_widgets.h"
#include "game/missions/missions_reward_popup.h"
#include "game/missions/missions_timer.h"
#include "game/screens/screen_tools.h"
#include "game/shop/shop_tools.h"

namespace dorvane {
namespace {

constexpr float RewardCheckInterval = 2;

using shop::Ads;

}  // namespace

void DailyMissionScreenPresenterImpl::StartMissionPanel() {
  // Numbers follow the child order: the first panel gets -1, the grand prize, and the next ones 0,
  // 1, 2 and so on, which index the day's mission list.
  int number = IMissionPanel::GrandPrizeNumber;
  for (const auto& panel : _view->MissionPanels()) panel->StartMissionPanel(*this, number++);
}

void DailyMissionScreenPresenterImpl::UpdateMissionPanel() {
  for (const auto& panel : _view->MissionPanels()) panel->Refresh();
}

void DailyMissionScreenPresenterImpl::RewardButtonPressed() {
  // The day's record is itself the mission behind the grand prize, so a claimed mission reports to
  // it, and all panels are redrawn, not just the one clicked.
  MissionsContainer().Today().SetValue(1);
  UpdatePanelsAndSave();
}

void DailyMissionScreenPresenterImpl::MainRewardButtonPressed() {
  MissionsContainer().Today().IsTakenPrize();
  UpdatePanelsAndSave();
}

void DailyMissionScreenPresenterImpl::UpdatePanelsAndSave() {
  for (const auto& panel : _view->MissionPanels()) panel->UpdatePanel();
  MissionsContainer().SaveMissionData();
}

void DailyMissionScreenMono::OnCreate() {
  const Handle<IMissionL10N> l10N = _localizationObj->Get<IMissionL10N>();
  const Object& store = RequireWithTag(DailyMissionsTag);
  _missionsContainer = store.Require<IMissionsContainer>();
  _timer = store.Require<TimerDailyMissions>();
  _products = RequireWithTag(ProductContainerTag).Require<ProductsContainer>();
  _presenter = std::make_unique<DailyMissionScreenPresenterImpl>(*this, l10N);
  for (const Object* child : Owner().Children()) {
    if (const auto panel = child->Get<IMissionPanel>()) _missionPanels.push_back(panel);
  }

  using Factory = RewardButtonFactory;
  _resetMissionsButton = Factory::CreateAnimatedSingleRewardButton(*resetMissionsButton, Factory::TextName,
                                                                   Factory::IconName, Factory::LoadingName);
  _resetMissionsButton->OnClickEvent.Subscribe(*this, &DailyMissionScreenMono::ResetMissions);
  missionPanel->OnTakePrize.Subscribe(*rewardPopup, &DailyMissionsRewardPopupMono::Show);
  rewardPopup->OnClaimButtonClickedEvent.Subscribe(*this, &DailyMissionScreenMono::EnableResetButton);
  _timer->NewDay.Subscribe(*this, &DailyMissionScreenMono::ChangeDay);
  // The presenter has only stored the handle so far. Its L10N() dereferences it unchecked once the
  // panels refresh, so a missing one must stop here.
  if (!l10N) {
    throw std::runtime_error(
        "Localization file not found. Plz add implementation IMissionL10N class to the scene");
  }
}

void DailyMissionScreenMono::OnEnable() {
  Analytics().DailyMissionsShown(SavedLevel(0), _missionsContainer->Container().NumberMissionsDay());
  // Must come before EnableResetButton, which reads the current day's record.
  _missionsContainer->CheckNextDay();
  EnableResetButton();
  _rewardCheck = StartRoutine(CheckReward());
}

void DailyMissionScreenMono::OnStart() {
  MissionsForDay& day = _missionsContainer->Today();
  day.SetFirstShowing(true);
  day.SetFirstCheckShow(false);
  _presenter->StartMissionPanel();
  closeButton->clicked.Subscribe(*this, &DailyMissionScreenMono::CloseButtonClicked);
}

Routine DailyMissionScreenMono::CheckReward() {
  while (true) {
    // Waits first: the panels get their progress part only in OnStart, and RewardAvailableChanged
    // uses it unchecked.
    co_await Seconds(RewardCheckInterval);
    const bool isLoaded = Ads().RewardedIsLoaded();
    for (const auto& panel : _missionPanels) panel->RewardAvailableChanged(isLoaded);
    _resetMissionsButton->Enable(isLoaded);
  }
}

void DailyMissionScreenMono::CloseButtonClicked() {
  PlayClick();
  _rewardCheck.Stop();
}

void DailyMissionScreenMono::ChangeDay() {
  _presenter->UpdateMissionPanel();
  EnableResetButton();
}

void DailyMissionScreenMono::EnableResetButton() {
  // Before the grand prize is taken the button is hidden; afterwards, without a loaded advert, it
  // is visible but disabled.
  _resetMissionsButton->SetActive(_missionsContainer->Today().IsTaken());
  _resetMissionsButton->Enable(Ads().RewardedIsLoaded());
}

void DailyMissionScreenMono::ResetMissions() {
  PlayClick();
  const auto reset = [this] {
    // Midnight may have come first, during the advert.
    if (_missionsContainer->Today().IsTaken()) _timer->OnNewDay();
  };
  Ads().ShowRewarded("extra_ruxo", {*this, reset});
}

}  // namespace dorvane
