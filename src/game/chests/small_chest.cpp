/*
 * Takes one chest from its staggered appearance to its payout. Its diamonds, and a product in case
 * it wins, have to be set before it is opened, because Open asks the ChestRoom only then which of
 * the two to pay. A click leads to Open directly or through a rewarded ad.
 */
#include "game/chests/small_chest.h"

#include "engine/animation/animator.h"
#include "game/chests/chest_room.h"
#include "game/rewards/diamond_flight.h"
#include "game/rewards/diamond_payout.h"
#include "game/screens/screen_tools.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {
namespace {

constexpr float PrizeScale = 150;
constexpr float AppearanceStep = 0.1f;
constexpr float OpeningTime = 1;

}  // namespace

void SmallChest::OnEnable() {
  BaseScreenController::OnEnable();
  chestObject->SetActive(false);
  ClickOf(Owner()).Subscribe(*this, &SmallChest::ChestClicked);
  StartRoutine(AppearAndFidget());
}

void SmallChest::OnDisable() { ClickOf(Owner()).UnsubscribeAll(); }

Routine SmallChest::AppearAndFidget() {
  // Chest 0 waits for nothing, and chest 8 for about 0.8 seconds.
  co_await Seconds(static_cast<float>(_chestNumber) * AppearanceStep);
  chestObject->SetActive(true);
  while (true) {
    co_await Seconds(Use<Random>().Range(1.5f, 3.0f));
    // Tested after the wait, since the chest may have been opened meanwhile and a move trigger
    // would then disturb the opening animation.
    if (_chestOpened) co_return;
    chestObject->Require<Animator>().SetTrigger(Use<Random>().Pick(MoveTriggers));
  }
}

void SmallChest::SetDiamonds(int diamondCount) {
  _diamonds = diamondCount;
  SpawnPoint(ChestDiamondsObjectName)
      .GetInChildren<Label>()
      ->SetText(TextExtensions::AddSpaceDelimiter(diamondCount));
}

void SmallChest::SetProduct(const ProductPtr& product) {
  _prizeProduct = product;
  PlacePrizeModel(*product, SpawnPoint(ChestProductObject), PrizeScale);
}

void SmallChest::SetActiveButton(bool availableByKey, bool availableByAds) {
  // Without this, a later refresh of the buttons would make an opened chest clickable again.
  if (_chestOpened) return;
  Owner().Require<Button>().interactable = availableByKey || availableByAds;
  // A key takes precedence: the ad is used only when no key is available.
  _willOpenByAds = availableByAds && !availableByKey;
  Owner().Child(ChestAdsPlayImage).SetActive(_willOpenByAds);
}

void SmallChest::ChestClicked() {
  if (!_willOpenByAds) return Open();
  Analytics().RewardedChestBoxClicked(_baseWrapper->GetCurrentLevel());
  // Opening is left to the callback, so the chest stays closed and its button unchanged while the
  // ad is requested.
  _scenManager->AdsManager()->ShowRewarded("gift_ruxo", {*this, [this] { Open(); }});
}

void SmallChest::Open() {
  // Later calls stop here, so a chest asks for the prize and pays out only once.
  if (std::exchange(_chestOpened, true)) return;
  Button& button = Owner().Require<Button>();
  button.interactable = false;
  // Else it would grey the prize.
  button.SetEnabled(false);
  Owner().Child(ChestAdsPlayImage).SetActive(false);
  // A quick finger may be there before the chest.
  chestObject->SetActive(true).Require<Animator>().SetTrigger(OpenTrigger);

  const bool isPrize = FindComponent<ChestRoom>()->UnlockPrize();
  const char* panel = isPrize ? ChestProductObject : ChestDiamondsObjectName;
  if (isPrize) {
    GrantProduct(*_prizeProduct);
    Analytics().NewItemApplied(_baseWrapper->GetCurrentLevel(), PrizeName(*_prizeProduct));
  } else {
    // The flight waits as long as the panel below does, so the diamonds leave when their panel
    // appears.
    PayDiamonds(
        *_diamondFlightManager,
        {.amount = _diamonds, .sprites = 10, .from = SpawnPoint(panel).Position(), .delay = OpeningTime});
  }
  After(Seconds(OpeningTime), [this, panel] { Owner().Child(panel).SetActive(true); });
}

}  // namespace dorvane
