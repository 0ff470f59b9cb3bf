/*
 * Wraps scene buttons so that one Enable call switches clicking, loading marker and colours
 * together. The three wrapper classes build on each other: each Enable calls the one below it,
 * then adds its own parts, first the texts and then the animator. RewardCheckerParent makes one
 * wrapper per child of its parent object in OnStart, and its Refresh routine then sets them again
 * and again from the state of the network and the adverts.
 */
#include "game/rewards/reward_button.h"

#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads/ads_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr Color WaitingColor{0.6f, 0.6f, 0.6f, 1};
constexpr float RefreshInterval = 1;

// Only objects with a UiRect are considered, and the first one with the name wins, so part names
// should be unique below a button.
Object& Part(const Button& button, const std::string& name) {
  for (const auto& rect : button.Owner().GetAllInChildren<UiRect>(true)) {
    if (rect->Owner().Name() == name) return rect->Owner();
  }
  throw std::runtime_error(
      fmt::format("The reward button {} has no part named {}", button.Owner().Path(), name));
}

class SingleRewardButtonWithoutText : public Trackable, public RewardButton {
 public:
  SingleRewardButtonWithoutText(Button& button, const std::string& iconName, const std::string& loadingName)
      : _button(button),
        _noAds(Part(button, loadingName)),
        _rewardIcon(Part(button, iconName).Require<Image>()) {
    // Subscribes last, after both parts have been found, so a missing part throws before the
    // button is tied to this wrapper. Clicks are passed on through OnClickEvent, and owners
    // subscribe there.
    button.clicked.Subscribe(*this, [this] { OnClickEvent.Raise(); });
  }

  bool IsActive() const override { return _button->Owner().IsActive(); }
  void SetActive(bool value) override { _button->Owner().SetActive(value); }
  void Dispose() override {
    // The scene may have destroyed the button before its wrapper, and then there is nothing left
    // to unsubscribe from.
    if (_button) _button->clicked.Unsubscribe(*this);
  }
  void Enable(bool value) override {
    _button->interactable = value;
    // The marker is the inverse of the button: Enable(false) shows it, blocks clicks and greys the
    // icon.
    _noAds->SetActive(!value);
    _rewardIcon->color = value ? White : WaitingColor;
  }

 private:
  Handle<Button> _button;
  Handle<Object> _noAds;
  Handle<Image> _rewardIcon;
};

class SingleRewardButton : public SingleRewardButtonWithoutText {
 public:
  SingleRewardButton(Button& button, const std::string& iconName, const std::string& loadingName,
                     const std::vector<std::string>& textNames)
      : SingleRewardButtonWithoutText(button, iconName, loadingName) {
    // Names are resolved once, here. An empty list is allowed and leaves only the icon to be
    // coloured.
    for (const std::string& name : textNames) _texts.emplace_back(Part(button, name).Require<Label>());
  }

  void Enable(bool value) override {
    SingleRewardButtonWithoutText::Enable(value);
    for (const auto& text : _texts) text->style.color = value ? White : WaitingColor;
  }

 private:
  std::vector<Handle<Label>> _texts;
};

class AnimatedSingleRewardButton : public SingleRewardButton {
 public:
  AnimatedSingleRewardButton(Button& button, const std::string& iconName, const std::string& loadingName,
                             const std::string& textName)
      : SingleRewardButton(button, iconName, loadingName, {textName}),
        _animator(button.Owner().Require<Animator>()) {}

  void Enable(bool value) override {
    SingleRewardButton::Enable(value);
    _animator->SetEnabled(value);
  }

 private:
  Handle<Animator> _animator;
};

}  // namespace

// The adverts are asked only when the device is online, so one loaded before the connection
// dropped does not count.
bool CanShowRewarded(IAdsManagerView& ads) { return Use<Device>().IsOnline() && ads.RewardedIsLoaded(); }

RewardButtonFactory::Wrapper RewardButtonFactory::CreateAnimatedSingleRewardButton(
    Button& button, const std::string& textName, const std::string& rewardIconName,
    const std::string& loadingName) {
  // The constructor takes the text name last, unlike this function's own parameters. All of them
  // are strings, so a swapped order would compile and show up only as a missing or wrong part.
  return std::make_shared<AnimatedSingleRewardButton>(button, rewardIconName, loadingName, textName);
}

RewardButtonFactory::Wrapper RewardButtonFactory::CreateSingleRewardButton(Button& button,
                                                                           const std::string& textName,
                                                                           const std::string& rewardIconName,
                                                                           const std::string& loadingName) {
  // Wrapping the single name in a vector selects the overload below; four plain strings would call
  // this one again without end.
  return CreateSingleRewardButton(button, rewardIconName, loadingName, std::vector{textName});
}

RewardButtonFactory::Wrapper RewardButtonFactory::CreateSingleRewardButton(
    Button& button, const std::string& rewardIconName, const std::string& loadingName,
    const std::vector<std::string>& textNames) {
  return std::make_shared<SingleRewardButton>(button, rewardIconName, loadingName, textNames);
}

RewardButtonFactory::Wrapper RewardButtonFactory::CreateSingleRewardButtonWithoutText(
    Button& button, const std::string& rewardIconName, const std::string& loadingName) {
  return std::make_shared<SingleRewardButtonWithoutText>(button, rewardIconName, loadingName);
}

// Needs the manager that OnStart stores, so it must not be called before then.
bool RewardCheckerParent::CanShowReward() const { return CanShowRewarded(*_adsManager); }

void RewardCheckerParent::OnStart() {
  _adsManager = ToolsFinder::Find().GetAdsManager();
  for (const Object* item : parent->Children()) {
    _rewardButtons.push_back(RewardButtonFactory::CreateSingleRewardButton(
        item->Child(buttonIndex).Require<Button>(), RewardButtonFactory::IconName,
        RewardButtonFactory::LoadingName, textsNames));
  }
  // Set last, because Refresh takes it as the sign that the manager and the wrappers are ready.
  _started = true;
}

Routine RewardCheckerParent::Refresh() {
  // OnEnable starts this routine before OnStart has run for the first time, so it waits here; on
  // later enables `_started` is already true.
  co_await Until([this] { return _started && parent->IsActive(); });
  while (true) {
    for (const auto& button : _rewardButtons) {
      // Buttons that are switched off are skipped and keep their old look until the first pass
      // after they are switched on, up to RefreshInterval later.
      if (button->IsActive()) button->Enable(CanShowReward());
    }
    co_await Seconds(RefreshInterval);
  }
}

}  // namespace dorvane
