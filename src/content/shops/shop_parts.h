// What the shops' screens are put together from.
#pragma once

#include "content/kit/kit.h"
#include "content/kit/products.h"
#include "engine/render/particle_system.h"

namespace dorvane {
class DiamondsForAdvert;
}

namespace dorvane::content {

inline constexpr float CellSize = 290;
inline constexpr Color ShopSky = Rgb(0x5cbcff);

/// The picture assets/shop/`name`.svg, as large as a cell and with corners that keep their shape.
Sprite CellSprite(const std::string& name);
ui::Node Picture(ui::Node parent, std::string name, Sprite sprite, Vec2 size);

/// A sheet that rises this high from the bottom of the screen, and stops the finger.
ui::Node BottomSheet(ui::Node parent, float height, Color color = theme::Paper);
/// A window across its parent, for content that is dragged sideways. The bar below it is "Track" and
/// "Handle".
ui::Node SidewaysView(ui::Node parent, std::string name, float height, float y);
/// A grid that fills column by column.
ui::Node Columns(ui::Node parent, std::string name, int rows, Vec2 cellSize);

/// Where to place a blade so that it turns, aslant, about the centre of `parent`, enlarged by `scale`.
ui::Node BladePoint(ui::Node parent, Vec2 place, float scale);
/// A burst of glints, to be played.
ParticleSystem& Glints(ui::Node parent, std::string name, Color color, float reach);
/// A green disc with a tick, which pops in when it is switched on.
ui::Node CheckMark(ui::Node parent, std::string name, float size);

/// A diamond and a number on a button; returns the number.
Label& Price(ui::Node face, std::string name, float y);
/// Gives a slab the parts of a button that pays diamonds for an advert.
void DressDiamondsButton(ui::Node button, DiamondsForAdvert& logic);
/// What those buttons pay, claim by claim.
inline const std::vector DiamondsForAdverts{100, 150, 200, 250, 300};

}  // namespace dorvane::content
