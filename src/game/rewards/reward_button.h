// Buttons that pay for a rewarded advert all look alike: grey, with a loading marker and not clickable, until
// an advert can be shown. Their owners decide when that is, and what a click does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace dorvane {

class AdsManager;
class IAdsManagerView;

/// The device is online and a rewarded advert is loaded.
bool CanShowRewarded(IAdsManagerView& ads);

class RewardButton {
 public:
  virtual ~RewardButton() = default;
  virtual bool IsActive() const = 0;
  virtual void Enable(bool value = true) = 0;
  void Disable() { Enable(false); }
  virtual void SetActive(bool value) = 0;
  /// Stops passing on the button's clicks, as destroying it does too.
  virtual void Dispose() = 0;

  Event<> OnClickEvent;
};

/// Wraps a button of the scene. The parts are found by name anywhere below it; a missing one throws.
class RewardButtonFactory {
 public:
  using Wrapper = std::shared_ptr<RewardButton>;

  /// The names that the parts usually have.
  static constexpr char TextName[] = "Text";
  static constexpr char IconName[] = "RewardIcon";
  static constexpr char LoadingName[] = "LoadingADSPrefab";

  /// The button's own animator runs only while it is enabled.
  static Wrapper CreateAnimatedSingleRewardButton(Button& button, const std::string& textName,
                                                  const std::string& rewardIconName,
                                                  const std::string& loadingName);
  static Wrapper CreateSingleRewardButton(Button& button, const std::string& textName,
                                          const std::string& rewardIconName, const std::string& loadingName);
  static Wrapper CreateSingleRewardButton(Button& button, const std::string& rewardIconName,
                                          const std::string& loadingName,
                                          const std::vector<std::string>& textNames);
  static Wrapper CreateSingleRewardButtonWithoutText(Button& button, const std::string& rewardIconName,
                                                     const std::string& loadingName);
};

/// Refreshes a row of reward buttons every second.
class RewardCheckerParent : public Component {
 public:
  bool CanShowReward() const;

  /// Each child of `parent` holds a button as its child number `buttonIndex`.
  Handle<Object> parent;
  int buttonIndex = 0;
  std::vector<std::string> textsNames;

 private:
  void OnEnable() override { StartRoutine(Refresh()); }
  void OnStart() override;
  Routine Refresh();

  std::vector<RewardButtonFactory::Wrapper> _rewardButtons;
  Handle<AdsManager> _adsManager;
  bool _started = false;
};

}  // namespace dorvane
