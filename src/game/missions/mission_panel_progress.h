// What a panel of the missions screen shows of its mission: the prize, and one of its children "Progress",
// "ClaimButton" and "Passed".
#pragma once

#include "game/missions/mission_records.h"
#include "game/rewards/reward_button.h"
#include "game/shop/product.h"

namespace dorvane {

class IMissionPanelProgress {
 public:
  virtual ~IMissionPanelProgress() = default;
  virtual Button& TakePrizeButton() const = 0;
  virtual void StartProgressPanel(IMission& mission, const ProductPtr& prize) = 0;
  virtual void UpdateProgressPanel() = 0;
  virtual void RewardAvailableChanged(bool value) = 0;

  /// The mission has been skipped for an advert.
  Event<> OnGetPrizeRewardOpened;
};

/// What the panels of a mission and of the grand prize share.
class PanelProgress : public Component, public IMissionPanelProgress {
 public:
  static constexpr char ProgressObjectName[] = "Progress";
  static constexpr char ClaimButtonName[] = "ClaimButton";
  static constexpr char PassedObjectName[] = "Passed";

  Button& TakePrizeButton() const override { return Owner().Child(ClaimButtonName).Require<Button>(); }
  void StartProgressPanel(IMission& mission, const ProductPtr& prize) override;
  void UpdateProgressPanel() override;
  void RewardAvailableChanged(bool /*value*/) override {}
  bool IsTaken() const { return _mission->IsTaken(); }

  Event<> OnTakenPrize;
  /// Where the prize's model stands.
  Handle<Object> prizePanel;

 protected:
  virtual void SetUp();
  virtual void GetPrize();
  /// Seconds from the mission's completion to its claim button.
  virtual float ClaimDelay() const { return 0; }
  void PayAndReport();

  Handle<IMission> _mission;
  ProductPtr _prizeProduct;

 private:
  void ShowOnly(std::string_view state);

  Handle<Object> _prize;
  RoutineHandle _pendingClaimButton;
  bool _isFirstLaunch = false;
};

/// Its "Progress" is also the button that skips the mission for an advert.
class MissionPanelProgress : public PanelProgress {
 public:
  void UpdateProgressPanel() override;
  void RewardAvailableChanged(bool value) override;

 private:
  void SetUp() override;
  void GetPrizeForReward();

  RewardButtonFactory::Wrapper _getPrizeForRewardButton;
};

class PrizePanelProgress : public PanelProgress {
 public:
  Event<ProductPtr> OnTakePrize;

 private:
  void GetPrize() override;
  float ClaimDelay() const override { return 1.5f; }
};

}  // namespace dorvane
