// When the missions call for attention: the rule that opens their screen as a level starts, and their button.
#pragma once

#include "game/missions/missions_container.h"

namespace dorvane {

class MissionScreenDisplay {
 public:
  virtual ~MissionScreenDisplay() = default;
  static MissionScreenDisplay& Find() {
    return RequireWithTag(DailyMissionsTag).Require<MissionScreenDisplay>();
  }

  virtual void NextLevelShowing() = 0;
  /// From the first level on: while a prize waits, or the day's missions have not been seen.
  virtual bool IsShowScreen() = 0;
  virtual int LevelNumberDisplayScreen() const = 0;
  virtual IMissionsForDay& MissionForDay() const = 0;
  virtual IMissionsContainer& MissionsContainer() const = 0;
};

class MissionScreenDisplayPresenter {
 public:
  virtual ~MissionScreenDisplayPresenter() = default;
  virtual bool IsShowScreen() = 0;
};

class MissionScreenDisplayPresenterImpl : public MissionScreenDisplayPresenter {
 public:
  explicit MissionScreenDisplayPresenterImpl(MissionScreenDisplay& view) : _view(view) {}
  bool IsShowScreen() override;

 private:
  bool PrizeWaits() const;
  bool CheckFirstShow();

  Handle<MissionScreenDisplay> _view;
};

/// Beside the store.
class MissionScreenDisplayMono : public Component, public MissionScreenDisplay {
 public:
  void NextLevelShowing() override;
  bool IsShowScreen() override { return MissionScreenDisplayPresenterImpl(*this).IsShowScreen(); }
  int LevelNumberDisplayScreen() const override { return _levelNumberDisplayScreen; }
  IMissionsForDay& MissionForDay() const override { return MissionsContainer().Today(); }
  IMissionsContainer& MissionsContainer() const override { return Owner().Require<IMissionsContainer>(); }

  int _levelNumberDisplayScreen = 0;
};

/// Keeps the start screen's button away until its level, and on that level badges it until it is pressed.
class DailyMissionButton : public Component {
 public:
  int _levelWhichWhowButton = 0;
  Handle<Object> _notification;

 private:
  void OnCreate() override;
  void OnEnable() override;

  int _currentLevel = 0;
  bool _firstPress = false;
};

}  // namespace dorvane
