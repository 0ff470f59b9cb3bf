// The saved form of the missions' records, and what makes one usable.
#include "game/missions/mission_records.h"

namespace dorvane {
namespace {

// Starts a record with its type name. The readers below do not look at `$type`: they know what a
// record is from where it stands.
Json NewRecord(const char* type) {
  Json record;
  record["$type"] = fmt::format("Packages.Runtime.DailyMissions.DailyMissionsSaveData.{}", type);
  return record;
}

// Writes the fields that a mission and a day share, as both are an `IMission`. Each key must match
// the one in `ReadPrize`, or a saved file can no longer be read back.
Json WritePrize(const char* type, const IMission& mission) {
  Json record = NewRecord(type);
  record["currentMissionName"] = mission.currentMissionName;
  record["currencyId"] = mission.currencyId;
  record["productId"] = mission.productId;
  record["groupId"] = mission.groupId;
  record["rewardCount"] = mission.rewardCount;
  record["isTaken"] = mission.isTaken;
  record["isComplete"] = mission.isComplete;
  return record;
}

// Fills the fields one by one, so a read that throws leaves the record half filled. `FromJson`
// reads into a container of its own for that reason: the caller never sees such a record.
void ReadPrize(const Json& record, IMission& mission) {
  mission.currentMissionName = record.At("currentMissionName").AsString();
  mission.currencyId = record.At("currencyId").AsInt();
  mission.productId = record.At("productId").AsInt();
  mission.groupId = record.At("groupId").AsString();
  mission.rewardCount = record.At("rewardCount").AsInt();
  mission.isTaken = record.At("isTaken").AsBool();
  mission.isComplete = record.At("isComplete").AsBool();
}

// A day is a prize record with its own fields added, and its missions nested inside as records of
// the same kind.
Json WriteDay(const MissionsForDay& day) {
  Json record = WritePrize("MissionsForDay", day);
  record["dateStart"] = day.dateStart;
  record["umberAwardsReceived"] = day.umberAwardsReceived;
  record["firstShow"] = day.firstShow;
  record["firstShowing"] = day.firstShowing;
  for (const Mission& mission : day.missionsList) {
    Json entry = WritePrize("Mission", mission);
    entry["finishValue"] = mission.finishValue;
    entry["currentValue"] = mission.currentValue;
    // The key appears with the first mission, so a day without missions would have no
    // `missionsList` at all.
    record["missionsList"].Append(std::move(entry));
  }
  return record;
}

void ReadDay(const Json& record, MissionsForDay& day) {
  ReadPrize(record, day);
  day.dateStart = record.At("dateStart").AsInt64();
  day.umberAwardsReceived = record.At("umberAwardsReceived").AsInt();
  day.firstShow = record.At("firstShow").AsBool();
  day.firstShowing = record.At("firstShowing").AsBool();
  for (const Json& entry : record.At("missionsList").AsArray()) {
    // Missions are appended, so the day must come in empty. `FromJson` passes one that it has just
    // created.
    Mission& mission = day.missionsList.emplace_back();
    ReadPrize(entry, mission);
    mission.finishValue = entry.At("finishValue").AsInt();
    mission.currentValue = entry.At("currentValue").AsInt();
  }
}

// Holds the rules common to missions and days. `lastType` is the highest `currencyId` allowed: 4
// for a mission, which must be one of the events, and 5 for a day, which may also name the
// "complete all missions" text.
void CheckProgress(const IMission& mission, int lastType) {
  const auto require = [&](bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fmt::format("\"{}\" has {}", mission.currentMissionName, fault));
  };
  require(mission.currencyId >= 0 && mission.currencyId <= lastType, "an unknown type");
  // `Mission::SetValue` clamps between 0 and the target. A negative target would give it an upper
  // bound below the lower one, and a target of 0 would count as reached at the first report.
  require(mission.FinishValue() > 0, "no target");
  // Both ends are allowed: 0 of 5 is a fresh mission and 5 of 5 a finished one.
  require(mission.CurrentValue() >= 0 && mission.CurrentValue() <= mission.FinishValue(),
          "progress out of range");
  require(mission.rewardCount >= 0, "a negative reward");
}

}  // namespace

Json MissionsForDayContainer::ToJson() const {
  Json record = NewRecord("MissionsForDayContainer");
  record["numberMissionsDay"] = numberMissionsDay;
  for (const MissionsForDay& day : missionsForDay) record["missionsForDay"].Append(WriteDay(day));
  return record;
}

MissionsForDayContainer MissionsForDayContainer::FromJson(const Json& saved) {
  MissionsForDayContainer container;
  container.numberMissionsDay = saved.At("numberMissionsDay").AsInt();
  for (const Json& day : saved.At("missionsForDay").AsArray())
    ReadDay(day, container.missionsForDay.emplace_back());
  // Comes last, when the day number can be compared with the days actually read. A throw here
  // discards the whole container.
  container.Check();
  return container;
}

void MissionsForDayContainer::Check() const {
  // This also refuses an empty list, since day 0 is then already out of range. `std::ssize` is
  // signed, so the comparison with an int is between signed numbers.
  if (numberMissionsDay < 0 || numberMissionsDay >= std::ssize(missionsForDay)) {
    throw std::runtime_error(fmt::format("there is no day {}", numberMissionsDay));
  }
  for (const MissionsForDay& day : missionsForDay) {
    if (day.FinishValue() != MissionsInDay) {
      throw std::runtime_error(
          fmt::format("\"{}\" has {} missions", day.currentMissionName, day.FinishValue()));
    }
    // A day's target is its number of missions, so after the test above its claimed prizes must
    // lie between 0 and 3.
    CheckProgress(day, MissionTextCount - 1);
    for (const Mission& mission : day.missionsList) CheckProgress(mission, StuckKnife);
  }
}

}  // namespace dorvane
