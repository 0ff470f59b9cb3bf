/*
 * Shows a mission in one of three states and pays out when its button is pressed.
 * StartProgressPanel takes the mission and builds the prize's model; UpdateProgressPanel derives
 * the visible child from the mission's record, so callers change the record first and update
 * after. The mission variant adds a skip through an advert, the grand prize's a delayed claim
 * button and an event for the popup.
 */
#include "game/missions/mission_panel_progress.h"

#include "game/localization/localization.h"
#include "game/missions/mission_widgets.h"
#include "game/rewards/product_prize.h"
#include "game/screens/screen_tools.h"
#include "game/shop/shop_tools.h"

namespace dorvane {
namespace {

constexpr float PrizeScale = 220;
constexpr Vec3 PrizeOffset{0, 0, -15};

}  // namespace

void PanelProgress::SetUp() { TakePrizeButton().clicked.Subscribe(*this, &PanelProgress::GetPrize); }

void PanelProgress::StartProgressPanel(IMission& mission, const ProductPtr& prize) {
  // Despite its name the flag is false until the first launch and true from then on. SetUp must
  // precede the update below, which uses the skip button that it creates.
  if (!std::exchange(_isFirstLaunch, true)) SetUp();
  _mission = mission;
  _prizeProduct = prize;
  if (_prize) _prize->Destroy();
  _prize = PlacePrizeModel(*prize, *prizePanel, PrizeScale, PrizeOffset);
  if (const auto changing = _prize->Get<IChangingPrize>()) changing->SetValue(mission);
  UpdateProgressPanel();
}

void PanelProgress::UpdateProgressPanel() {
  // A button that was still on its way must not come back over a prize that has been taken since.
  _pendingClaimButton.Stop();
  if (_mission->IsTaken()) {
    ShowOnly(PassedObjectName);
    // Raised at every update of a taken mission, not only when it is claimed.
    OnTakenPrize.Raise();
  } else if (!_mission->IsComplete()) {
    ShowOnly(ProgressObjectName);
  } else if (ClaimDelay() > 0 && Owner().IsActive()) {
    // Until the wait ends, the child shown before stays. Each update starts the wait anew: with
    // 1.5 seconds, updates at 0 and 1 bring the button at 2.5.
    _pendingClaimButton = After(Seconds(ClaimDelay()), [this] { ShowOnly(ClaimButtonName); });
  } else {
    ShowOnly(ClaimButtonName);
  }
  Owner()
      .Child(ProgressObjectName)
      .GetInChildren<IProgressPanel>()
      ->UpdateProgress(_mission->CurrentValue(), _mission->FinishValue());
}

void PanelProgress::ShowOnly(std::string_view state) {
  for (const char* name : {ProgressObjectName, ClaimButtonName, PassedObjectName}) {
    Owner().Child(name).SetActive(name == state);
  }
}

void PanelProgress::PayAndReport() {
  // Pays only through models that carry IChangingPrize; the product itself is granted by the
  // panel's SetPrizeReceived.
  if (const auto changing = _prize->Get<IChangingPrize>()) changing->GetPrize(*_mission, *_prize);
  Analytics().DailyMissionsClaimClicked(_mission->CurrentMissionText());
}

void PanelProgress::GetPrize() {
  PayAndReport();
  PlayClick();
}

void MissionPanelProgress::SetUp() {
  PanelProgress::SetUp();
  Object& progress = Owner().Child(ProgressObjectName);
  _getPrizeForRewardButton = RewardButtonFactory::CreateSingleRewardButton(
      progress.Require<Button>(), RewardButtonFactory::TextName, "Image", RewardButtonFactory::LoadingName);
  _getPrizeForRewardButton->OnClickEvent.Subscribe(*this, &MissionPanelProgress::GetPrizeForReward);
  progress.Child("Face/Text").Require<Label>().SetText(Localized(&ILocalizedUI::Skip));
}

void MissionPanelProgress::UpdateProgressPanel() {
  PanelProgress::UpdateProgressPanel();
  RewardAvailableChanged(shop::Ads().RewardedIsLoaded());
}

void MissionPanelProgress::RewardAvailableChanged(bool value) { _getPrizeForRewardButton->Enable(value); }

void MissionPanelProgress::GetPrizeForReward() {
  PlayClick();
  const auto skip = [this] {
    // The mission may have been taken while the advert ran, and going on would pay it twice.
    if (IsTaken()) return;
    OnGetPrizeRewardOpened.Raise();
    PayAndReport();
    _mission->IsTakenPrize();
    UpdateProgressPanel();
  };
  shop::Ads().ShowRewarded("mission_ruxo", {*this, skip});
}

void PrizePanelProgress::GetPrize() {
  // The override adds the event after the shared payout, so the popup hears of a prize already
  // paid and reported.
  PanelProgress::GetPrize();
  OnTakePrize.Raise(_prizeProduct);
}

}  // namespace dorvane
