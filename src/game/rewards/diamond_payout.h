// Pays a prize of diamonds. They are in the balance at once, so that leaving or quitting loses nothing; their
// flight, and the counter's count a second later, only show it, and go on when their screen is closed.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class DiamondFlightManager;

struct DiamondPayout {
  int amount = 0;
  /// How many are seen to fly, and from where on the canvas.
  int sprites = 0;
  Vec3 from{0};
  /// Seconds before the flight begins, and that the counter takes to count.
  float delay = 0;
  float countTime = 0.3f;
};

/// Each payout flies on a copy of `flight`, over every screen.
void PayDiamonds(const DiamondFlightManager& flight, const DiamondPayout& payout);

}  // namespace dorvane
