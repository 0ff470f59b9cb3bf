// A random product for an advert: three in a row, and then a wait that is counted down on the button. The
// count and the start of the wait are saved.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace dorvane {

class RewardButton;

/// "01:04:59", to the nearest second.
std::string CountdownText(double seconds);

class IUnlockRewardProductView {
 public:
  virtual ~IUnlockRewardProductView() = default;
  /// Shows the countdown in place of the label.
  virtual void EnableTextTimerButton(bool state) = 0;
  virtual Label& TimerButtonText() const = 0;
  virtual float SecondsToWait() const = 0;
  virtual Button& UnlockRewardProductButton() const = 0;

  /// When the wait began, in ticks of 100 ns of the local clock since the year 1.
  std::uint64_t LastProductOpenData = 0;
  /// Unlocks in this round.
  int ClickCount = 0;
};

class UnlockRewardProductPresenterImpl {
 public:
  explicit UnlockRewardProductPresenterImpl(IUnlockRewardProductView& view)
      : _iUnlockRewardProductView(view) {}

  void OnUpdate();
  void OnRewardButtonClick();
  void OnCheckReadyButton();
  /// Whether the wait is over; if so, a new round begins.
  bool OnUnlockRewardButtonReady();

 private:
  double SecondsLeft() const;

  Handle<IUnlockRewardProductView> _iUnlockRewardProductView;
};

class UnlockRewardProductMonoBehaviour : public Component, public IUnlockRewardProductView {
 public:
  static constexpr char NumberRewardClicksPrefs[] = "NumberRewardProductUnlock";
  static constexpr char LastUnlockDataPrefs[] = "LastUnlockRewardProductData";
  /// An unlock that an advert paid for after the shop had closed, given when it opens again, on the shelf
  /// on which it was earned.
  static constexpr char OwedUnlockPrefs[] = "OwedRewardProductUnlock";
  static constexpr char OwedUnlockShelfPrefs[] = "OwedRewardProductUnlockShelf";
  static constexpr char TextName[] = "UnlockText";

  void RewardButtonClick();

  void EnableTextTimerButton(bool state) override;
  Label& TimerButtonText() const override { return *timerButtonText; }
  float SecondsToWait() const override { return secondsToWait; }
  Button& UnlockRewardProductButton() const override { return Owner().Require<Button>(); }

  Handle<Label> activeButtonText, timerButtonText;
  float secondsToWait = 0;

 private:
  void OnCreate() override { _iUnlockRewardProductPresenter.emplace(*this); }
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  Routine UpdateState();
  void RewardButtonCallback();
  Routine GiveOwedUnlock();

  std::optional<UnlockRewardProductPresenterImpl> _iUnlockRewardProductPresenter;
  std::shared_ptr<RewardButton> _rewardButton;
  bool _rewardAvailable = false;
  /// The countdown is on show: the button waits for it, whatever the round's count.
  bool _timerShown = false;
};

/// On a reward button: shows its loading marker while no advert can be shown.
class CheckerNetwork : public Component {
 public:
  Handle<Object> adsOffImage;

 private:
  void OnEnable() override;
};

}  // namespace dorvane
