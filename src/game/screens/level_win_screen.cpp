/*
 * Holds the result of a won level and carries it to the balance. OfferMultiplier asks for an
 * advert, and the subclass's reward calls Multiply and ShowGain. GoOn starts the subclass's
 * NextSequence, which calls Pay and then FlyDiamondsAndLeave. The result has to be set before
 * OnStart, which draws it; setting it later changes what is paid but not the text.
 */
#include "game/screens/level_win_screen.h"

#include <limits>

#include "game/chests/keys_panel.h"
#include "game/screens/level_loader.h"
#include "game/screens/screen_state.h"
#include "game/screens/screen_tools.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {
namespace {

/// The multiplier's diamonds come from beyond the edges of the screen.
constexpr Vec2 ParticlesRange{1000, 2000};
// Seconds from the first scattering of diamonds to their flight towards the balance's counter.
constexpr float BurstTime = 0.5f;
constexpr float GatherTime = 2;

}  // namespace

void LevelWinScreen::OnStart() {
  _diamondResultText =
      GetElement(FinalScreenUIElements::ResultText, true)->Require<DynamicChangeableNumber>();
  _diamondResultText->TextComponent().SetText(TextExtensions::AddSpaceDelimiter(_diamondResult));
  _diamondFlight = GetElement(FinalScreenUIElements::DiamondFlightManager)->Require<DiamondFlightManager>();
  Listen(FinalScreenUIElements::NextLevelButton, [this] { GoOn(); });
}

void LevelWinScreen::OnDisable() {
  // Taking the list leaves it empty, so a second disable finds nothing to release.
  for (const auto& button : std::exchange(_buttons, {})) {
    if (button) ClickOf(button).UnsubscribeAll();
  }
}

void LevelWinScreen::Listen(const char* buttonName, std::function<void()> handler) {
  ClickOf(_buttons.emplace_back(GetElement(buttonName))).Subscribe(*this, std::move(handler));
}

void LevelWinScreen::OfferMultiplier(std::function<void()> reward) {
  Analytics().IncreaseRewardClicked(_baseWrapper->GetCurrentLevel(), _diamondResult);
  _scenManager->AdsManager()->ShowRewarded("level_win_ruxo", {*this, std::move(reward)});
}

int LevelWinScreen::Multiply(int multiplier) {
  const int old = _diamondResult;
  // Multiplied in 64 bits, so the product cannot overflow before it is capped at the largest int.
  // A result of 20 times 3 is stored as 60, and 40 is returned.
  _diamondResult =
      static_cast<int>(std::min<int64_t>(int64_t{old} * multiplier, std::numeric_limits<int>::max()));
  Analytics().RewardIncreased(_baseWrapper->GetCurrentLevel(), _diamondResult);
  return _diamondResult - old;
}

void LevelWinScreen::ShowGain(int gain, int diamondCount) {
  _diamondFlight->SetDiamonds(diamondCount);
  _diamondFlight->SetDiamondPosOnCircle(ParticlesRange.x, ParticlesRange.y);
  _diamondFlight->RunDiamondsFromPoint(_diamondResultText->Owner().Position(), 0.15f, 1, true);
  _diamondResultText->SetDeltaNumber(0.6f, 0.6f, gain);
}

void LevelWinScreen::FreezeMainPreset() { _mainPreset->Require<ScreenStateReader>().StopAllRoutines(); }

void LevelWinScreen::ShowRewardedPreset() {
  // A delayed call or an advert's reward can arrive after the player has gone on. Without this
  // test it would switch the rewarded layout on again over the one Pay has chosen.
  if (_isLeaving) return;
  _mainPreset->SetActive(false);
  _RewardedClickedPreset->SetActive(true);
}

void LevelWinScreen::GoOn() {
  // The exchange returns the old flag, so a second click during the sequence starts nothing and
  // the result is paid once.
  if (!std::exchange(_isLeaving, true)) StartRoutine(NextSequence());
}

void LevelWinScreen::Pay() {
  _mainPreset->SetActive(false);
  _RewardedClickedPreset->SetActive(false);
  _NextLevelClickedPreset->SetActive(true);
  _baseWrapper->SetCurrencyAmount(_diamondResult);
}

Routine LevelWinScreen::FlyDiamondsAndLeave(int diamondCount) {
  _diamondFlight->SetDiamonds(diamondCount);
  _diamondFlight->RunDiamondsFromPoint(Vec3{0}, 0.05f, 0.5f, false);
  co_await Seconds(BurstTime);
  _diamondFlight->RunDiamondsFromPoint(_diamondMainText->Owner().Position(), 0.1f, 0.5f, true);
  _diamondMainText->SetDeltaNumber(0.5f, 0.7f, _diamondResult);
  co_await Seconds(GatherTime);

  // Done ahead of both ways out, so the reload and the chest room alike find the level already
  // moved on.
  _baseWrapper->SetNextLevel();
  if (_ChestBoxPreset) {
    _ChestBoxPreset->SetActive(true);
    co_await Seconds(_ChestBoxTime);
  }
  if (_baseWrapper->GetChestRoomKeysAmount() < KeysForChestRoom) {
    _levelLoader->ReloadScene("level_win");
  } else {
    _scenManager->ShowChestRoom();
  }
}

}  // namespace dorvane
