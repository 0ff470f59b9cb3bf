// A computer player. It looks at the world, but acts by touches alone: the game cannot tell it from a finger.
#pragma once

#include <vector>

#include "drive/autoplay/finish_player.h"
#include "drive/autoplay/platform_watch.h"
#include "drive/driver.h"

namespace dorvane::drive {

struct PlayResult {
  bool won = false;
  double seconds = 0;
  /// The length of each press, in seconds.
  std::vector<double> holds;
};

class Autoplayer {
 public:
  static constexpr double TimeLimit = 180;

  explicit Autoplayer(Driver& driver) : _driver(driver), _finish(driver) {}

  /// How well it plays a finish that is a game of its own, from 0 to 1. It does its best unless told.
  void SetAmbition(float ambition) { _finish.ambition = ambition; }

  /// From where the level stands until its win or fail screen shows. Throws when the time limit runs out, or
  /// when the level has ended before it begins: its screen is still up.
  PlayResult PlayLevel();
  /// Does the next thing that a player would do, which may be to wait a moment.
  void Act();
  /// Waits for the moment to swing, and gives the length for it. None once the hero has failed or finished.
  std::optional<float> WaitForSwing();
  /// Holds until the blade is about this long, lets go, and returns at once.
  void Swing(float length);
  /// Whether the hero stands still and may grow the blade.
  static bool CanSwing();

 private:
  std::optional<float> PlanSwing() const;

  Driver& _driver;
  FinishPlayer _finish;
  PlatformWatch _platforms;
  std::vector<double> _holds;
};

}  // namespace dorvane::drive
