// The things that a segment's file can place. Each kind is a function that reads its entry, throwing for what
// is wrong with it, and gives the blueprint of the thing about its own origin. things.cpp has the table of
// kinds.
#pragma once

#include "engine/core/json.h"
#include "game/prelude.h"

namespace dorvane::content {

/// The blueprint for an entry, by its "is".
Blueprint ReadThing(const Json& entry);

float NumberOr(const Json& entry, std::string_view key, float fallback);
/// From `[x, y]`, or from a plain x.
Vec3 ReadPoint(const Json& point);

Blueprint ReadFigure(const Json& entry);
Blueprint ReadBeacon(const Json& entry);
Blueprint ReadCage(const Json& entry);
Blueprint ReadDiamonds(const Json& entry);
Blueprint ReadBigCrystal(const Json& entry);
Blueprint ReadDice(const Json& entry);
Blueprint ReadIsland(const Json& entry);
Blueprint ReadDanger(const Json& entry);
Blueprint ReadHammer(const Json& entry);
Blueprint ReadPress(const Json& entry);
Blueprint ReadScrew(const Json& entry);
Blueprint ReadFerry(const Json& entry);
Blueprint ReadElevator(const Json& entry);
Blueprint ReadBridge(const Json& entry);
Blueprint ReadRotor(const Json& entry);
Blueprint ReadCauldron(const Json& entry);
Blueprint ReadAnvil(const Json& entry);
Blueprint ReadGasBottle(const Json& entry);
Blueprint ReadFirework(const Json& entry);
Blueprint ReadCannon(const Json& entry);

/// A diamond to pick up, which begins to turn after `delay`.
void BuildDiamond(Object& diamond, float delay = 0);

}  // namespace dorvane::content
