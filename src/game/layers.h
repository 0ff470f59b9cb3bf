// The layers and tags by which things in a level tell each other apart.
#pragma once

#include "engine/physics/physics.h"

namespace dorvane {

namespace layer {
inline constexpr int Default = 0;
inline constexpr int Blade = 1;
/// What is left behind. It lands on the ground, but the hero, the blade and rays pass through it.
inline constexpr int Garbage = 2;
inline constexpr int Hero = 4;
inline constexpr int Interface = 5;
/// Cut cubes and loose diamonds, which pass through each other.
inline constexpr int Debris = 8;
/// Triggers that wait for the hero or the blade: uncut cubes, pickups, zones. They are neither floor nor
/// ceiling.
inline constexpr int Sensor = 9;

/// What the hero can stand on or bump his head against.
inline constexpr engine::LayerMask Terrain = engine::AllLayersBut({Blade, Hero, Debris, Sensor});
}  // namespace layer

namespace tag {
inline constexpr const char* Untagged = "Untagged";
/// The hero, and the blade's edge.
inline constexpr const char* Player = "Player";
inline constexpr const char* Ground = "Ground";
inline constexpr const char* FinishGround = "FinishGround";
inline constexpr const char* Danger = "Danger";
inline constexpr const char* PowerObstacle = "PowerObstacle";
inline constexpr const char* Fail = "Fail";
inline constexpr const char* Diamond = "Diamond";
inline constexpr const char* DiamondTypeFinish = "DiamondTypeFinish";
inline constexpr const char* GarbageBlade = "GarbageBlade";
inline constexpr const char* Background = "Background";
inline constexpr const char* Cube = "Cube";
/// Until it is picked up.
inline constexpr const char* Key = "Key";
/// The panel that carries the frame-rate data source.
inline constexpr const char* FPSPanel = "FPSPanel";
}  // namespace tag

inline const engine::Vec3 LevelGravity{0, -80, 0};

}  // namespace dorvane
