#include "game/shop/skins/unlock_reward_product.h"

#include <charconv>

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "game/rewards/reward_button.h"
#include "game/shop/shop_tools.h"
#include "game/shop/skins/store_data.h"
#include "game/shop/skins/switch_shelf_type.h"
#include "game/shop/skins/unlock_random_product.h"

namespace dorvane {
namespace {

using Unlock = UnlockRewardProductMonoBehaviour;

constexpr int UnlocksInARound = 3;
constexpr std::uint64_t TicksPerMillisecond = 10'000;

std::uint64_t NowInTicks() {
  constexpr std::uint64_t TicksBefore1970 = 621'355'968'000'000'000;
  return TicksBefore1970 + Use<Device>().LocalNow().time_since_epoch().count() * TicksPerMillisecond;
}

int SavedClicks() {
  return Use<Preferences>().GetIntWithin(Unlock::NumberRewardClicksPrefs, 0, UnlocksInARound, 0);
}

}  // namespace

std::string CountdownText(double seconds) {
  const long whole = std::lround(std::max(seconds, 0.0));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

/// A clock that was set back before the start wraps round, and so ends the wait.
double UnlockRewardProductPresenterImpl::SecondsLeft() const {
  const std::uint64_t elapsed =
      (NowInTicks() - _iUnlockRewardProductView->LastProductOpenData) / TicksPerMillisecond;
  return _iUnlockRewardProductView->SecondsToWait() - static_cast<double>(elapsed) / 1000;
}

bool UnlockRewardProductPresenterImpl::OnUnlockRewardButtonReady() {
  if (SecondsLeft() > 0) return false;
  _iUnlockRewardProductView->EnableTextTimerButton(false);
  _iUnlockRewardProductView->ClickCount = 0;
  Use<Preferences>().SetInt(Unlock::NumberRewardClicksPrefs, 0);
  return true;
}

void UnlockRewardProductPresenterImpl::OnUpdate() {
  OnUnlockRewardButtonReady();
  _iUnlockRewardProductView->TimerButtonText().SetText(CountdownText(SecondsLeft()));
}

void UnlockRewardProductPresenterImpl::OnRewardButtonClick() {
  if (SavedClicks() < UnlocksInARound - 1) return;
  IUnlockRewardProductView& view = *_iUnlockRewardProductView;
  view.LastProductOpenData = NowInTicks();
  view.UnlockRewardProductButton().interactable = false;
  view.EnableTextTimerButton(true);
  Use<Preferences>().SetString(Unlock::LastUnlockDataPrefs, std::to_string(view.LastProductOpenData));
}

void UnlockRewardProductPresenterImpl::OnCheckReadyButton() {
  IUnlockRewardProductView& view = *_iUnlockRewardProductView;
  view.EnableTextTimerButton(view.ClickCount >= UnlocksInARound && !OnUnlockRewardButtonReady());
}

void Unlock::OnStart() {
  using Factory = RewardButtonFactory;
  _rewardButton = Factory::CreateSingleRewardButton(UnlockRewardProductButton(), TextName, Factory::IconName,
                                                    Factory::LoadingName);
  const std::string saved = Use<Preferences>().GetString(LastUnlockDataPrefs, "0");
  std::from_chars(saved.data(), saved.data() + saved.size(), LastProductOpenData);
  EnableTextTimerButton(!_iUnlockRewardProductPresenter->OnUnlockRewardButtonReady());
  ClickCount = SavedClicks();
}

// A third advert that closes without paying has begun the wait all the same, so the wait runs.
void Unlock::OnFrame() {
  if (ClickCount >= UnlocksInARound || _timerShown) _iUnlockRewardProductPresenter->OnUpdate();
}

Routine Unlock::UpdateState() {
  while (!_rewardButton) co_await NextFrame();
  co_await shop::PollRewarded([this](bool isReady) {
    _rewardAvailable = isReady;
    _rewardButton->Enable(isReady && ClickCount < UnlocksInARound && !_timerShown);
  });
}

void Unlock::EnableTextTimerButton(bool state) {
  _timerShown = state;
  timerButtonText->Owner().SetActive(state);
  activeButtonText->Owner().SetActive(!state);
  _rewardButton->Enable(!state && _rewardAvailable);
}

void Unlock::RewardButtonClick() {
  if (!shop::Ads().RewardedIsLoaded()) return;
  PlayClick();
  // Before the advert, whose reward raises the count and may come at once.
  _iUnlockRewardProductPresenter->OnRewardButtonClick();
  shop::Ads().ShowRewarded("skin_ruxo", {*this, [this] { RewardButtonCallback(); }});
}

void Unlock::RewardButtonCallback() {
  ClickCount = SavedClicks() + 1;
  Use<Preferences>().SetInt(NumberRewardClicksPrefs, ClickCount);
  // The poll enabled the button again while the advert ran.
  if (ClickCount >= UnlocksInARound) _rewardButton->Disable();
  if (const auto unlock = FindComponent<UnlockRandomProduct>()) return unlock->UnlockFreeRandom();
  Use<Preferences>().SetInt(OwedUnlockPrefs, 1);
  Use<Preferences>().SetInt(OwedUnlockShelfPrefs, SkinShop::SavedShelf());
}

void Unlock::OnEnable() {
  StartRoutine(UpdateState());
  if (Use<Preferences>().GetIntWithin(OwedUnlockPrefs, 0, 1, 0) == 1) StartRoutine(GiveOwedUnlock());
}

Routine Unlock::GiveOwedUnlock() {
  // After the shelf has been laid out for this opening.
  co_await NextFrame();
  auto& preferences = Use<Preferences>();
  preferences.SetInt(OwedUnlockPrefs, 0);
  // An exclusive skin takes three adverts of its own, so an unlock is never given on that shelf; one owed
  // from before the shelf was kept goes to the first.
  const int shown = SkinShop::SavedShelf();
  const int fallback = shown == SkinShop::ExclusiveShelf ? 0 : shown;
  const int shelf = preferences.GetIntWithin(OwedUnlockShelfPrefs, 0, SkinShop::ExclusiveShelf - 1, fallback);
  if (shelf != shown) FindComponent<SwitchShelfType>()->ChangeProducts(shelf);
  FindComponent<UnlockRandomProduct>()->UnlockFreeRandom();
}

void CheckerNetwork::OnEnable() {
  StartRoutine(shop::PollRewarded([this](bool isReady) { adsOffImage->SetActive(!isReady); }));
}

}  // namespace dorvane
