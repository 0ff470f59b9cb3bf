// How the hero looks: everything that he can wear or ride, of which the catalogue switches on what is chosen.
#pragma once

#include "game/prelude.h"

namespace dorvane::content {

inline constexpr char PlayerSkinTag[] = "PlayerSkin";
/// The skin's own scale. A copy given a product's scale stands about as tall as that product's blade is long.
inline constexpr float PlayerSkinUnit = 15;

/// Fills the object "PlayerSkin".
void BuildPlayerSkin(Object& skin);
/// Fills the object "Hilts", at the top of the blade.
void BuildHilts(Object& hilts);

}  // namespace dorvane::content
