// What every world's backdrop and hostage are made with. Scenery is paler than anything that can be touched.
#pragma once

#include "content/models/character.h"
#include "engine/render/material.h"

namespace dorvane::content {

/// A band of copies of one model, alongside the whole level.
struct Scatter {
  /// The mean distance between copies along x.
  float spacing;
  /// Ranges, each from low to high.
  Vec2 y, z, scale;
  /// Degrees either way about y.
  float turn = 0;
};

/// Makes the object the level's backdrop, and gives the road and cliff their colours.
void BeginBackdrop(Object& backdrop, Color road, Color cliff);
/// The same `key` and level always give the same arrangement. Each copy is a direct child of the backdrop.
void ScatterModel(Object& backdrop, const std::string& key, const Scatter& scatter, const Modelling& model,
                  const MaterialPtr& material = {});
void AddClouds(Object& backdrop, float spacing);

/// A hostage: a small character who pines, then cheers and dances.
Blueprint HostageOf(const std::string& name, const Outfit& outfit, const Modelling& head);

}  // namespace dorvane::content
