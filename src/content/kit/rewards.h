// What shows a reward: counting numbers, flying diamonds, confetti and light.
#pragma once

#include "content/kit/elements.h"
#include "game/rewards/diamond_flight.h"
#include "game/rewards/dynamic_changeable_number.h"

namespace dorvane::ui {

/// A label with a DynamicChangeableNumber, which twitches and ticks as it counts.
Node CountingNumber(Node parent, std::string name, const TextStyle& style, Vec2 box);
/// The balance on a dark pill. Its part "Text_Diamonds" is a counting number.
Node DiamondCounter(Node parent, std::string name);

/// The template of one flying diamond, switched off.
Node FlyingDiamondTemplate(Node parent);
/// A DiamondFlightManager whose diamonds start from, and burst round, its own place.
Node DiamondFlight(Node parent, std::string name);

/// Bursts when it is switched on, then keeps falling from the top of its parent.
Node Confetti(Node parent);
/// Slowly turning rays, to go behind a prize.
Node Rays(Node parent, float size, Color color = theme::Gold);

}  // namespace dorvane::ui
