// A panel of the missions screen. Each time it is shown it takes its mission of the current day, and swaps a
// prize that the player already owns for another of its group, or for diamonds.
#pragma once

#include "engine/ui/label.h"
#include "game/missions/mission_panel_progress.h"

namespace dorvane {

class DailyMissionScreenPresenter;

class IMissionPanel {
 public:
  static constexpr int GrandPrizeNumber = -1;

  virtual ~IMissionPanel() = default;
  virtual void UpdatePanel() = 0;
  virtual void StartMissionPanel(DailyMissionScreenPresenter& presenter, int panelNumber) = 0;
  virtual void Refresh() = 0;
  virtual void RewardAvailableChanged(bool value) = 0;
};

class MissionPanel : public Component, public IMissionPanel {
 public:
  static constexpr char BackGroundName[] = "BackGround";
  /// The product that stands for diamonds.
  static constexpr int ProductIdPrize = -300;

  void UpdatePanel() override { _progress->UpdateProgressPanel(); }
  void StartMissionPanel(DailyMissionScreenPresenter& presenter, int panelNumber) override;
  void Refresh() override;
  void RewardAvailableChanged(bool value) override { _progress->RewardAvailableChanged(value); }

 protected:
  virtual int GetIdPrize() const { return ProductIdPrize; }
  virtual void AddedListeners();
  void SetPrizeReceived();

  Handle<DailyMissionScreenPresenter> _presenter;
  Handle<IMissionPanelProgress> _progress;

 private:
  void OnEnable() override { Refresh(); }
  ProductPtr ChoosePrize() const;

  int _panelNumber = 0;
  Handle<Label> _missionTask;
  Handle<IMission> _currentMission;
  ProductPtr _reward;
};

/// The grand prize's.
class MissionPanelPrize : public MissionPanel {
 public:
  static constexpr int ProductIdPrize = -301;

 private:
  int GetIdPrize() const override { return ProductIdPrize; }
  void AddedListeners() override;
};

}  // namespace dorvane
