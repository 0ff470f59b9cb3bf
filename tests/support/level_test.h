// The base of whole-game tests that play a level.
#pragma once

#include "drive/autoplay/autoplay.h"
#include "game/hero/control.h"
#include "support/game_test.h"

namespace dorvane {

class LevelTest : public GameTest {
 protected:
  /// Launches at that level, and waits until the hero stands ready.
  void StartLevel(int number);
  /// The same, on a first level made of these segments, between tabs.
  void StartOn(std::string_view segments);
  /// Loads the level scene again, as a restart does.
  void Reload();

  /// Grows the blade this long and lets go.
  void Swing(float length) { drive::Autoplayer(Player()).Swing(length); }
  /// The same, and waits until the hero stands again, has failed or has finished.
  void SwingAndLand(float length);
  void WaitUntilSettled(double seconds = Patience);
  /// Swings along level ground until the hero stands at about `x`.
  void WalkTo(float x);
  drive::PlayResult Autoplay() { return drive::Autoplayer(Player()).PlayLevel(); }

  static Control& Hero() { return *Control::Instance; }
  static Vec3 HeroPlace() { return Hero().Owner().Position(); }
  static float XOf(std::string_view name) { return RequireObject(name).Position().x; }
};

}  // namespace dorvane
