/*
 * Pays the reward on a click, waits, then closes the pop-up and calls for the start screen. Show
 * moves the gems counter under this object, and the claim's routine hands it back. The button's
 * interactable flag is the lock on paying: it goes off before the payment and comes on again as
 * the routine's last step, so a second click in between does nothing.
 */
#include "game/subscription/vip_reward.h"

#include "game/analytics/analytics_manager.h"
#include "game/offers/hide_pop_up.h"
#include "game/rewards/diamond_flight.h"
#include "game/rewards/diamond_payout.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

/// From the claim until the last diamond is home.
constexpr float SequenceTime = 2.5f;

}  // namespace

void VipReward::OnStart() { button->clicked.Subscribe(*this, &VipReward::Claim); }

void VipReward::Show() {
  Owner().SetActive(true);
  ToolsFinder::Find().GetScreensManager().SetGemsCounterParent(Owner());
}

void VipReward::Claim() {
  if (!button->interactable) return;
  StartRoutine(ClaimSequence());
  ToolsFinder::Find().GetSoundController().ButtonClick();
}

Routine VipReward::ClaimSequence() {
  ToolsFinder& tools = ToolsFinder::Find();
  button->interactable = false;
  tools.GetAnalyticsManager().NoAdsPurchased();
  // The diamonds are his from the claim on; the flight only shows them.
  PayDiamonds(*Owner().GetInChildren<DiamondFlightManager>(true),
              {.amount = reward,
               .sprites = MaxParticlesOnScreen,
               .from = Owner().Child(EntryForDiamond).Position(),
               .countTime = 0.7f});
  co_await Seconds(SequenceTime);
  QuillmarScreensManager& screens = tools.GetScreensManager();
  // The counter leaves before the pop-up hides, so that it does not vanish with its parent.
  screens.SetGemsCounterDefaultParent();
  Owner().Require<HidePopUp>().Hide();
  screens.ShowStartScreen();
  button->interactable = true;
}

}  // namespace dorvane
