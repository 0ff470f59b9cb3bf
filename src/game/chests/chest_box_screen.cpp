/*
 * Takes the chest box from choosing a prize to leaving the screen. The base class prepares the
 * prize, opens the chest, pays and reports, while the two derived screens supply the advert
 * button's behaviour and their own timed openings. The free button, the advert and the timers all
 * lead to OpenChestBox, which also grants the prize if that is still to be done. Separate flags
 * for prepared, granted and open are never reset, so these routes may overlap without paying
 * twice.
 */
#include "game/chests/chest_box_screen.h"

#include "game/chests/keys_panel.h"
#include "game/rewards/diamond_flight.h"
#include "game/rewards/diamond_payout.h"
#include "game/screens/level_loader.h"
#include "game/screens/screen_tools.h"
#include "game/startup/tools_finder.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {
namespace {

constexpr float PrizeScale = 250;
constexpr float PollInterval = 1;
constexpr float DailyOpenDelay = 0.7f;
constexpr float SelfOpenDelay = 2;
/// The diamonds fly once the lid is up.
constexpr float LidTime = 0.5f;

}  // namespace

void ChestBoxScreenBase::OnEnable() {
  BaseScreenController::OnEnable();
  _nextButton->clicked.Subscribe(*this, &ChestBoxScreenBase::NextClicked);
  _noThanksButton->clicked.Subscribe(*this, &ChestBoxScreenBase::NextClicked);
  _openForFreeButton->clicked.Subscribe(*this, &ChestBoxScreenBase::OpenChestBox);
}

void ChestBoxScreenBase::OnDisable() {
  // Includes the prize button, which this class does not subscribe to: CustomChestBoxScreen does,
  // and relies on this clean-up.
  for (const auto& button : {_nextButton, _noThanksButton, _openForFreeButton, _getPrizeButton}) {
    button->clicked.Unsubscribe(*this);
  }
}

void ChestBoxScreenBase::OnStart() {
  PreparePrize();
  StartRoutine(PollButton());
  // The prize may have been granted before the start, by OpenFromDailyBonuses. Neither offer is
  // shown then.
  if (!_isGranted) (_openForFree ? _openForFreePreset : _openForAdPreset)->SetActive(true);
}

void ChestBoxScreenBase::PreparePrize() {
  // OnStart and GrantPrize both call this, in either order. The exchange sets the flag and returns
  // its old value, so the later call neither reports again nor draws another prize.
  if (std::exchange(_isPrepared, true)) return;
  Analytics().ChestBoxShown(_baseWrapper->GetCurrentLevel());
  _prize = ChoosePrize();
  if (_prize) {
    PlacePrizeModel(*_prize, *_prizePoint, PrizeScale);
    return;
  }
  // Drawn once and kept, so that the label, the payout and the report agree on the number.
  _prizeDiamondsCount = Use<Random>().Range(_diamondsRange.x, _diamondsRange.y);
  _diamondPrizeText->SetText(TextExtensions::AddSpaceDelimiter(_prizeDiamondsCount));
  _diamondPrizeText->Owner()
      .SetParent(_prizePoint, Keep::LocalPlace)
      .SetLocalPosition(Vec3{0})
      .SetActive(true);
}

Routine ChestBoxScreenBase::PollButton() {
  while (true) {
    // Refreshing before the wait puts the button right at once. Repeating it follows adverts that
    // load or run out while the screen is open.
    RefreshPrizeButton();
    co_await Seconds(PollInterval);
  }
}

void ChestBoxScreenBase::OpenForAdvert() {
  Click();
  // The chest opens from the advert's callback and not from the press itself.
  _scenManager->AdsManager()->ShowRewarded("gift_ruxo", {*this, [this] { OpenChestBox(); }});
}

void ChestBoxScreenBase::OpenChestBox() {
  // A later trigger ends here, such as the timer of CustomChestBoxScreen after the player has
  // already opened the chest.
  if (std::exchange(_isOpen, true)) return;
  _openClickedPreset->SetActive(true);
  _openForAdPreset->SetActive(false);
  _openForFreePreset->SetActive(false);
  _animator->SetTrigger(OpenTrigger);
  // Does nothing when the daily bonus has granted the prize ahead of the opening.
  GrantPrize(0);
  Click();
}

void ChestBoxScreenBase::GrantPrize(float delay) {
  if (std::exchange(_isGranted, true)) return;
  // A grant can come before OnStart, so the prize is made ready here if need be.
  PreparePrize();
  if (_prize) {
    GrantProduct(*_prize);
  } else {
    // The flight waits for the lid as well as the caller's delay: 0.5 seconds for an opening now,
    // and 0.7 + 0.5 = 1.2 seconds from the daily bonuses.
    PayDiamonds(*diamondFlight, {.amount = _prizeDiamondsCount,
                                 .sprites = 30,
                                 .from = _prizePoint->Position(),
                                 .delay = delay + LidTime});
  }
  ReportOpened(_prize ? PrizeName(*_prize) : std::to_string(_prizeDiamondsCount));
}

void ChestBoxScreenBase::ReportOpened(const std::string& item) {
  Analytics().ChestBoxOpened(_baseWrapper->GetCurrentLevel(), item);
  // Diamonds are not an item that can be applied, so only a product is reported a second time.
  if (_prize) Analytics().NewItemApplied(_baseWrapper->GetCurrentLevel(), item);
}

void ChestBoxScreenBase::NextClicked() {
  Click();
  // With enough keys for the chest room the player goes there next. Otherwise the scene is loaded
  // again.
  if (_baseWrapper->GetChestRoomKeysAmount() < KeysForChestRoom) {
    _levelLoader->ReloadScene("activity_fail");
  } else {
    _scenManager->ShowChestRoom();
  }
}

void ChestBoxScreen::OnEnable() {
  ChestBoxScreenBase::OnEnable();
  using Factory = RewardButtonFactory;
  // Made anew each time the screen is switched on, and disposed of in OnDisable, so the two must
  // stay paired.
  _rewardButton = Factory::CreateAnimatedSingleRewardButton(*_getPrizeButton, Factory::TextName,
                                                            Factory::IconName, Factory::LoadingName);
  _rewardButton->OnClickEvent.Subscribe(*this, [this] { OpenForAdvert(); });
}

void ChestBoxScreen::OnDisable() {
  _rewardButton->Dispose();
  ChestBoxScreenBase::OnDisable();
}

void ChestBoxScreen::OnStart() {
  ChestBoxScreenBase::OnStart();
  // The title is laid out on several lines and is joined into one here: "Bonus-\nbox" becomes
  // "Bonus-box", and "Chest\nbox" becomes "Chest box". The hyphen must be handled first, since the
  // general replacement would turn its line break into a blank.
  std::string words = title->Text();
  // A word that was broken at its hyphen needs no blank.
  if (const size_t hyphen = words.find("-\n"); hyphen != std::string::npos) words.erase(hyphen + 1, 1);
  std::ranges::replace(words, '\n', ' ');
  title->SetText(words);
}

void ChestBoxScreen::RefreshPrizeButton() {
  _rewardButton->Enable(_testMode || CanShowRewarded(*_scenManager->AdsManager()));
}

void ChestBoxScreen::Click() { PlayClick(); }

void ChestBoxScreen::OpenFromDailyBonuses() {
  // Through the manager, which puts away whatever else the level's start has opened.
  ToolsFinder::Find().GetScreensManager().ShowChestBox();
  // The day is spent already, so the prize cannot wait for the lid.
  GrantPrize(DailyOpenDelay);
  // The prize is already granted by then, so this call brings the lid, the layout and the click,
  // but no second payout.
  After(Seconds(DailyOpenDelay), [this] { OpenChestBox(); });
}

void CustomChestBoxScreen::OnEnable() {
  ChestBoxScreenBase::OnEnable();
  _getPrizeButton->clicked.Subscribe(*this, [this] { OpenForAdvert(); });
}

void CustomChestBoxScreen::OnStart() {
  ChestBoxScreenBase::OnStart();
  // Counts from the start of the screen, and has no effect if the chest is open by then.
  After(Seconds(SelfOpenDelay), [this] { OpenChestBox(); });
}

void CustomChestBoxScreen::RefreshPrizeButton() {
  const bool isReady = _testMode || _scenManager->AdsManager()->RewardedIsLoaded();
  _getPrizeButton->interactable = isReady;
  _getPrizeButton->Owner().Child(AdsOnImageName).SetActive(isReady);
  _getPrizeButton->Owner().Child(AdsOffImageName).SetActive(!isReady);
}

void CustomChestBoxScreen::ReportOpened(const std::string& item) {
  // GrantPrize calls this once, after the prize is settled, so the daily bonus is also reported
  // once.
  ChestBoxScreenBase::ReportOpened(item);
  Analytics().DailyBonusRewardReceived(0, item);
}

}  // namespace dorvane
