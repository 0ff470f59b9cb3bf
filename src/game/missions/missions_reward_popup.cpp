/*
 * Places the prize's model in the popup, shows it, and raises an event once the player has pressed
 * the claim button.
 */
#include "game/missions/missions_reward_popup.h"

#include "game/localization/localization.h"
#include "game/missions/mission_widgets.h"
#include "game/missions/missions_container.h"
#include "game/rewards/product_prize.h"
#include "game/screens/screen_tools.h"

namespace dorvane {
namespace {

constexpr float PrizeScale = 600;
constexpr Vec3 PrizeOffset{0, 30, -20};

}  // namespace

void DailyMissionsRewardPopupMono::OnStart() {
  title->SetText(Localized(&ILocalizedUI::YourReward));
  claimText->SetText(Localized(&ILocalizedUI::Claim));
  claimButton->clicked.Subscribe(*this, &DailyMissionsRewardPopupMono::Hide);
}

void DailyMissionsRewardPopupMono::Show(const ProductPtr& product) {
  if (!product || Owner().IsActiveSelf()) return;
  // The last model stays after `Hide` and goes only when the next prize is shown.
  if (_prize) _prize->Destroy();
  _prize = PlacePrizeModel(*product, *prizeParent, PrizeScale, PrizeOffset);
  if (const auto changing = _prize->Get<IChangingPrize>()) {
    // Today's record is the grand prize's own, so a model that depends on it shows the day's
    // reward, not a mission's.
    changing->SetValue(MissionsContainerMono::MissionsForDayContainerInstance->Today());
  }
  Owner().SetActive(true);
}

void DailyMissionsRewardPopupMono::Hide() {
  PlayClick();
  // Hidden before the event is raised, so a listener may call `Show` at once without being
  // ignored.
  Owner().SetActive(false);
  OnClaimButtonClickedEvent.Raise();
}

}  // namespace dorvane
