/*
 * Starts or reloads a level and moves the hero through it by swings. Each step passes game time
 * until he can swing, has failed or has finished, so the next one begins from a settled state.
 */
#include "support/level_test.h"

#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"

namespace dorvane {

void LevelTest::StartLevel(int number) {
  Prefs().SetInt("Level", number);
  WaitUntil([] { return Control::Instance && !FindWithTag("LoadingCanvas"); });
  WaitUntilSettled();
  ClearPopUps();
}

void LevelTest::StartOn(std::string_view segments) {
  Use<Resources>().Override("levels.tsv", fmt::format("1\t0\t{}\n", segments));
  StartLevel(1);
}

void LevelTest::Reload() {
  Use<Scenes>().Load(Use<Scenes>().Active().Name());
  Player().RunFrames(3);
  WaitUntilSettled();
  ClearPopUps();
}

void LevelTest::WaitUntilSettled(double seconds) {
  WaitUntil([] { return drive::Autoplayer::CanSwing() || Hero().HasFailed() || Hero()._finished; }, seconds);
}

void LevelTest::SwingAndLand(float length) {
  Swing(length);
  // Without these frames the wait could be met by the state from before the swing.
  Player().RunFrames(2);
  WaitUntilSettled();
}

void LevelTest::WalkTo(float x) {
  // What is left for the last swing must be long enough for the blade to topple.
  while (x - HeroPlace().x > 60) SwingAndLand(45);
  // From 130 away: 45, 45, then 39 for the last 40, if each swing carries him its own length.
  SwingAndLand(x - HeroPlace().x - 1);
}

}  // namespace dorvane
