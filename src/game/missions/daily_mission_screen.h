// The missions screen. Its panels are its direct children: the grand prize's first, then one for each
// mission. Once the grand prize is taken, an advert brings the next day's missions at once.
#pragma once

#include <memory>
#include <vector>

#include "game/missions/missions_container.h"
#include "game/rewards/reward_button.h"

namespace dorvane {

class DailyMissionsRewardPopupMono;
class IMissionL10N;
class IMissionPanel;
class PrizePanelProgress;
class ProductsContainer;

// The view as the presenter sees it, which keeps the presenter apart from the component's widgets
// and routines.
class DailyMissionScreen {
 public:
  virtual ~DailyMissionScreen() = default;
  virtual IMissionsContainer& MissionsContainer() const = 0;
  virtual const std::vector<Handle<IMissionPanel>>& MissionPanels() const = 0;
  virtual ProductsContainer& Products() const = 0;
};

// What a panel may ask of the screen. Each panel keeps a handle to it from StartMissionPanel
// onwards.
class DailyMissionScreenPresenter {
 public:
  virtual ~DailyMissionScreenPresenter() = default;
  virtual IMissionsContainer& MissionsContainer() const = 0;
  virtual IMissionL10N& L10N() const = 0;
  virtual ProductsContainer& Container() const = 0;
  /// A mission's prize has been taken, or the grand prize.
  virtual void RewardButtonPressed() = 0;
  virtual void MainRewardButtonPressed() = 0;
  // Call it once: a further call makes the panels subscribe their claim handlers again, and one
  // click would then grant the prize twice.
  virtual void StartMissionPanel() = 0;
  // Makes the panels fetch their missions and prizes again without subscribing anything, as a
  // change of day needs.
  virtual void UpdateMissionPanel() = 0;
};

class DailyMissionScreenPresenterImpl : public Trackable, public DailyMissionScreenPresenter {
 public:
  DailyMissionScreenPresenterImpl(DailyMissionScreen& view, Handle<IMissionL10N> l10N)
      : _view(view), _l10N(std::move(l10N)) {}

  IMissionsContainer& MissionsContainer() const override { return _view->MissionsContainer(); }
  // Needs a non-null handle, which the screen's OnCreate enforces by throwing.
  IMissionL10N& L10N() const override { return *_l10N; }
  ProductsContainer& Container() const override { return _view->Products(); }
  void RewardButtonPressed() override;
  void MainRewardButtonPressed() override;
  void StartMissionPanel() override;
  void UpdateMissionPanel() override;

 private:
  void UpdatePanelsAndSave();

  Handle<DailyMissionScreen> _view;
  Handle<IMissionL10N> _l10N;
};

class DailyMissionScreenMono : public Component, public DailyMissionScreen {
 public:
  static constexpr char ProductContainerTag[] = "ProductsContainer";

  IMissionsContainer& MissionsContainer() const override { return *_missionsContainer; }
  const std::vector<Handle<IMissionPanel>>& MissionPanels() const override { return _missionPanels; }
  ProductsContainer& Products() const override { return *_products; }

  // The grand prize's progress part; its OnTakePrize opens rewardPopup.
  Handle<PrizePanelProgress> missionPanel;
  Handle<Button> resetMissionsButton, closeButton;
  // Must carry an IMissionL10N, or OnCreate throws.
  Handle<Object> _localizationObj;
  Handle<DailyMissionsRewardPopupMono> rewardPopup;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  Routine CheckReward();
  void CloseButtonClicked();
  void ChangeDay();
  /// It is there only while the day's grand prize is taken.
  void EnableResetButton();
  void ResetMissions();

  // Looked up by tag in OnCreate, as are the next two. The accessors above dereference their
  // handles unchecked, so they cannot be used earlier.
  Handle<IMissionsContainer> _missionsContainer;
  Handle<ProductsContainer> _products;
  Handle<TimerDailyMissions> _timer;
  std::unique_ptr<DailyMissionScreenPresenter> _presenter;
  // In child order, which decides the number, and so the mission, that each panel gets.
  std::vector<Handle<IMissionPanel>> _missionPanels;
  RewardButtonFactory::Wrapper _resetMissionsButton;
  // Kept so that closing the screen can stop the polling; OnEnable starts it afresh.
  RoutineHandle _rewardCheck;
};

}  // namespace dorvane
