// Chests, their key and heaps of diamonds. All face -z.
#pragma once

#include "engine/render/mesh.h"
#include "game/prelude.h"

namespace dorvane::content {

/// One unit wide, standing on the origin. Its child "Lid" opens by turning about +x.
void BuildTreasureChest(Object& chest, Color color);
/// About one unit across, and centred.
MeshPtr DiamondHeapMesh();
/// One unit long, upright and centred.
MeshPtr KeyMesh();

}  // namespace dorvane::content
