// A player with no plan: it taps, holds and drags anywhere, while the network, the store and the calendar
// misbehave round it. The same seed gives the same mischief.
#pragma once

#include "drive/autoplay/autoplay.h"
#include "engine/core/random.h"

namespace dorvane::drive {

class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

  /// One piece of mischief, which takes from a frame to a few seconds.
  void Act();
  /// Taps what can be tapped until the hero may swing. False if that does not come about.
  bool FindWayIntoLevel();

 private:
  void TapAControl();
  void Hold();
  void Drag();
  void PlayWell();
  void LeaveAndReturn();
  void UpsetTheWorld();
  Vec2 Anywhere();

  Driver& _driver;
  Random _random;
};

}  // namespace dorvane::drive
