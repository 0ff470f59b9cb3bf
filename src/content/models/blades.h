// The looks of the blade. Each is modelled at its true size, upright, flat side to the camera.
#pragma once

#include "content/models/character.h"

namespace dorvane {
class BladeBuilder;
}

namespace dorvane::content {

struct BladeSkin {
  static constexpr float PointHeight = 4;
  static constexpr float PieceHeight = 2;
  /// The look begins this far below the blade's base, so that its pieces end under the guard.
  static constexpr float Sunk = 3;

  std::string name;
  /// From y = 0 down to -PointHeight.
  Modelling point;
  /// From y = 0 up to PieceHeight; it is stacked to make the length.
  Modelling piece;
  /// The hero stands at y = 0. The guard must cover -3.1 to -1.9, where the pieces end.
  Modelling hilt;
};

/// By skin number. They are modelled in wardrobe/blade_skins.cpp.
const std::vector<BladeSkin>& BladeSkins();

/// Makes the object a blade's look, with every skin to choose from. `length` is scaled to the blade's length.
BladeBuilder& AddBladeBuilder(Object& look, Object& length);
Object& AddHilt(Object& parent, const BladeSkin& skin);

}  // namespace dorvane::content
