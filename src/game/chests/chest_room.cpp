/*
 * Runs the chest room around two facts: whether keys are left and how many openings have been
 * made. The chests call UnlockPrize, which updates both, and DetermineStatus then derives the
 * layout and the chests' buttons from them. The same refresh follows a refill of keys or a change
 * in the adverts on offer, so the screen has one place that decides what is shown.
 */
#include "game/chests/chest_room.h"

#include "game/chests/chest_sounds.h"
#include "game/chests/small_chest.h"
#include "game/screens/level_loader.h"
#include "game/screens/screen_tools.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {
namespace {

constexpr float PrizeScale = 150;
constexpr float FirstStatusDelay = 0.2f;

}  // namespace

void ChestRoom::OnEnable() {
  BaseScreenController::OnEnable();
  _noThanksButton->clicked.Subscribe(*this, &ChestRoom::SetPostAction);
  _nextButton->clicked.Subscribe(*this, &ChestRoom::SetPostAction);
  _getKeysButton->clicked.Subscribe(*this, &ChestRoom::GetMoreKeysCliced);
}

void ChestRoom::OnDisable() {
  for (const auto& button : {_noThanksButton, _nextButton, _getKeysButton}) button->clicked.UnsubscribeAll();
}

void ChestRoom::OnStart() {
  Owner().Require<ISoundController>().PlaySound(static_cast<int>(ChestRoomSoundController::Sound::ShowPanel),
                                                ChestSoundEvents::Volume);
  _prizeLogic = Owner().Get<IPrizeLogic>();
  // UnlockPrize uses the prize logic without a check, so a room built without it stops here and
  // not at the first opening.
  if (!_prizeLogic) UtilsDorvane::LogAndCrash("Component \"IPrizeLogic\" absent on  gameObject");

  _prize = ChoosePrize();
  if (_prize) {
    PlacePrizeModel(*_prize, *_prizePoint, PrizeScale * ScaleMultiplier);
  } else {
    _prizePoint->Parent()->SetActive(false);
  }
  for (const auto& chest : _chests) {
    chest->SetDiamonds(Use<Random>().Range(_rangeOfCrystals.x, _rangeOfCrystals.y));
    // Each chest gets the product as well as its own diamonds, because which opening wins is
    // decided later, in UnlockPrize.
    if (_prize) chest->SetProduct(_prize);
  }
  After(Seconds(FirstStatusDelay), [this] { DetermineStatus(); });
}

void ChestRoom::UpdateInternetAccess(bool active) {
  _internetAccess = active;
  // The last word comes as the room itself goes.
  if (Owner().IsActive()) DetermineStatus();
}

// Can be called at any time, since it works everything out afresh. Exactly one of the three
// layouts is active afterwards, and the end takes precedence over the keys.
void ChestRoom::DetermineStatus() {
  const bool hasKeys = customKeysPanel->KeysAreAvailable();
  for (const auto& chest : _chests) chest->SetActiveButton(hasKeys, _internetAccess);

  // With nine chests the ninth opening makes this 9 >= 9, and the end layout shows even if keys
  // are left.
  const bool allOpened = _totalUnlock >= std::ssize(_chests);
  _startPreset->SetActive(!allOpened && hasKeys);
  _noKeysPreset->SetActive(!allOpened && !hasKeys);
  _allOpenedPreset->SetActive(allOpened);
}

// Call it once for each opening, as every call raises the count that ends the room. The key and
// the count change before the refresh, so the last key or the last chest shows at once.
bool ChestRoom::UnlockPrize() {
  customKeysPanel->UseKey();
  ++_totalUnlock;
  DetermineStatus();
  // Without a product the prize logic is not asked at all, and the opening brings diamonds.
  return _prize && _prizeLogic->IsPrize();
}

void ChestRoom::GetMoreKeysCliced() {
  PlayClick();
  Analytics().GetMoreKeysClicked();
  // Runs from the advert's callback. The refresh is needed because restoring the keys does not
  // itself change this room's layout.
  const auto refill = [this] {
    customKeysPanel->RestoreKeys();
    DetermineStatus();
  };
  _scenManager->AdsManager()->ShowRewarded("box_ruxo", {*this, refill});
}

void ChestRoom::SetPostAction() {
  PlayClick();
  _levelLoader->ReloadScene("game_fail");
}

}  // namespace dorvane
