// The ground: a road on a cliff, in the colours of the level's world.
#pragma once

#include "engine/render/material.h"
#include "game/prelude.h"

namespace dorvane::content {

inline constexpr float RoadWidth = 16;
inline constexpr float CliffHeight = 150;

/// The materials that a world tints as it is dressed. A runtime module, made anew for each level scene.
struct LevelMaterials {
  static constexpr bool MadeOnFirstUse = true;
  LevelMaterials();
  MaterialPtr road, cliff, cloud, diamond;
};

/// The map builder's piece, which it stretches along x.
void BuildGroundCube(Object& ground);
/// Ground of its own, from the object's origin along x.
void BuildIsland(Object& island, float length);
/// Only the look of the cliff, from the object's origin along x and down.
Object& AddCliff(Object& parent, float length);
/// Patterns along the road, in shades of white.
std::vector<TexturePtr> RoadTextures();

}  // namespace dorvane::content
