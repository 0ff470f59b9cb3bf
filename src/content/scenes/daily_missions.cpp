/*
 * Adds the daily missions' root object and fills its store from a text table while the scene is
 * built.
 */
#include "content/scenes/daily_missions.h"

#include "engine/storage/resources.h"
#include "game/missions/mission_screen_display.h"
#include "game/missions/missions_timer.h"

namespace dorvane::content {

void AddDailyMissions(Scene& scene) {
  constexpr char FileName[] = "missions.tsv";
  Object& object = scene.AddRoot("DailyMissionsStore").SetTag(DailyMissionsTag);
  object.Add<TimerDailyMissionsMono>();
  object.Add<MissionScreenDisplayMono>()._levelNumberDisplayScreen = FirstMissionsLevel;
  auto& store = object.Add<MissionsContainerMono>();
  store.table = Use<Resources>().Text(FileName);
  try {
    // A std::runtime_error goes on from here with the file's name in front, so a bad table stops
    // the building of the scene.
    store.ParseMission();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", FileName, error.what()));
  }
}

}  // namespace dorvane::content
