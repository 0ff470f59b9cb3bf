// The records of the daily missions: a cycle of days, each with its missions and a grand prize. They are
// saved whole; the saved names, misspelt or not, must stay as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/prelude.h"

namespace dorvane {

struct Product;

enum DailyMissionsEvent : int { LevelPassed, CollectedCrystals, CollectedKeys, HostagesSaved, StuckKnife };

/// The texts that a record's `currencyId` may name: the five types', then "complete all missions".
inline constexpr int MissionTextCount = 6;
/// The screen has this many panels.
inline constexpr int MissionsInDay = 3;

/// What has progress and a prize: a mission, or a day, whose progress is the prizes claimed in it.
class IMission : public Trackable {
 public:
  virtual int CurrentValue() const = 0;
  virtual int FinishValue() const = 0;
  bool IsTaken() const { return isTaken; }
  bool IsComplete() const { return isComplete; }
  int CurrencyId() const { return currencyId; }
  int RewardCount() const { return rewardCount; }
  int ProductId() const { return productId; }
  const std::string& GroupId() const { return groupId; }
  const std::string& CurrentMissionText() const { return currentMissionName; }

  virtual void ClearProgress() { isTaken = isComplete = false; }
  /// Adds progress.
  virtual void SetValue(int value) = 0;
  /// Marks the prize as taken.
  void IsTakenPrize() { isTaken = true; }
  void NewPrizeProduct(const Product& product);

  std::string currentMissionName;
  int currencyId = 0;
  /// A product, with the group from which another is drawn if it is owned, and the diamonds paid if it is
  /// none.
  int productId = 0;
  std::string groupId;
  int rewardCount = 0;
  bool isTaken = false;
  bool isComplete = false;
};

class Mission : public IMission {
 public:
  int CurrentValue() const override { return currentValue; }
  int FinishValue() const override { return finishValue; }
  void ClearProgress() override;
  void SetValue(int value) override;

  int finishValue = 0;
  int currentValue = 0;
};

class IMissionsForDay {
 public:
  virtual ~IMissionsForDay() = default;
  virtual std::vector<Mission>& MissionsList() = 0;
  /// The screen has been shown for this record, in this cycle or an earlier one.
  virtual bool FirstShowing() const = 0;
  virtual void SetFirstShowing(bool value) = 0;
  virtual bool FirstCheckShow() const = 0;
  virtual void SetFirstCheckShow(bool value) = 0;
  /// When it became the current day, as a packed date.
  virtual std::int64_t DateStart() const = 0;
  virtual void SetDate(std::int64_t date) = 0;
  /// Adds progress to each unfinished mission of that type.
  virtual void SetValueMission(int type, int value) = 0;
  virtual void SetFirstShow() = 0;
};

class MissionsForDay : public IMission, public IMissionsForDay {
 public:
  int CurrentValue() const override { return umberAwardsReceived; }
  int FinishValue() const override { return static_cast<int>(missionsList.size()); }
  void ClearProgress() override;
  void SetValue(int value) override;

  std::vector<Mission>& MissionsList() override { return missionsList; }
  bool FirstShowing() const override { return firstShowing; }
  void SetFirstShowing(bool value) override { firstShowing = value; }
  bool FirstCheckShow() const override { return firstShow; }
  void SetFirstCheckShow(bool value) override { firstShow = value; }
  std::int64_t DateStart() const override { return dateStart; }
  void SetDate(std::int64_t date) override { dateStart = date; }
  void SetValueMission(int type, int value) override;
  void SetFirstShow() override { firstShow = firstShowing = true; }

  std::int64_t dateStart = 0;
  int umberAwardsReceived = 0;
  bool firstShow = false;
  bool firstShowing = false;
  std::vector<Mission> missionsList;
};

class IMissionsForDayContainer {
 public:
  virtual ~IMissionsForDayContainer() = default;
  virtual MissionsForDay& CurrentMissionsForDay() = 0;
  virtual int NumberMissionsDay() const = 0;
  /// Clears the current day and moves on, from the last day to the first.
  virtual void NextMissionsDay() = 0;
};

class MissionsForDayContainer : public IMissionsForDayContainer {
 public:
  MissionsForDay& CurrentMissionsForDay() override { return missionsForDay.at(numberMissionsDay); }
  int NumberMissionsDay() const override { return numberMissionsDay; }
  void NextMissionsDay() override;

  Json ToJson() const;
  static MissionsForDayContainer FromJson(const Json& saved);
  /// Throws, with the reason, unless the game can use it.
  void Check() const;

  int numberMissionsDay = 0;
  std::vector<MissionsForDay> missionsForDay;
};

}  // namespace dorvane
