// The store of the daily missions, on the level scene's object tagged "DailyMissions" beside the timer. Each
// level scene reads it from its save file; one that cannot be used is set aside, and the table serves
// instead.
#pragma once

#include <memory>

#include "game/missions/mission_records.h"
#include "game/progress/class_serializer.h"

namespace dorvane {

class TimerDailyMissions;

inline constexpr char DailyMissionsTag[] = "DailyMissions";

class IMissionsContainer {
 public:
  virtual ~IMissionsContainer() = default;
  virtual MissionsForDayContainer& Container() = 0;
  MissionsForDay& Today() { return Container().CurrentMissionsForDay(); }

  virtual void SaveMissionData() = 0;
  /// Does not save.
  virtual void NextDay() = 0;
  /// Moves on by one day if the date has changed.
  virtual void CheckNextDay() = 0;
  /// Reports progress of a DailyMissionsEvent, and saves.
  virtual void SetValue(int id, int value) = 0;
};

class MissionsContainerPresenter {
 public:
  virtual ~MissionsContainerPresenter() = default;
  virtual void SaveMissionsData() = 0;
  /// Puts the saved records in the place of the authored ones, if there are any.
  virtual IMissionsForDayContainer& GetMissionsData() = 0;
  virtual void SetValue(int id, int value) = 0;
  virtual void CheckNewDay() = 0;
};

class MissionsContainerPresenterImpl : public MissionsContainerPresenter {
 public:
  /// Unless this preference is 1, the save file is replaced by the authored records.
  static constexpr char UpdateKey[] = "UpdateDailyMissionsSerializeFile";
  static ClassSerializer Serializer() { return {"MissionsForDayContainer", "SavedData"}; }

  MissionsContainerPresenterImpl(IMissionsContainer& view, TimerDailyMissions& timer);

  void SaveMissionsData() override { Serializer().SerializingClass(_view->Container()); }
  IMissionsForDayContainer& GetMissionsData() override;
  void SetValue(int id, int value) override { _view->Today().SetValueMission(id, value); }
  void CheckNewDay() override;

 private:
  bool TryLoad();

  Handle<IMissionsContainer> _view;
  Handle<TimerDailyMissions> _timer;
};

class MissionsContainerMono : public Component, public IMissionsContainer {
 public:
  /// Where progress is reported.
  static inline Handle<IMissionsContainer> MissionsForDayContainerInstance;

  MissionsForDayContainer& Container() override { return missionsForDayContainer; }
  void SaveMissionData() override { _presenter->SaveMissionsData(); }
  void NextDay() override;
  void CheckNextDay() override { _presenter->CheckNewDay(); }
  void SetValue(int id, int value) override;

  void DeleteFileSaveDataFile() { MissionsContainerPresenterImpl::Serializer().DeleteFile(); }
  /// Fills the authored records from `table`.
  void ParseMission();

  std::string table;
  MissionsForDayContainer missionsForDayContainer;

 private:
  void OnCreate() override;
  void OnStart() override { CheckNextDay(); }

  Handle<TimerDailyMissions> _timer;
  std::unique_ptr<MissionsContainerPresenter> _presenter;
};

}  // namespace dorvane
