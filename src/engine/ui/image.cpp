/*
 * Paints a sprite into its rectangle in one of three ways. Paint settles the box and picks the
 * way: radial fills become triangles, bordered sprites that are shown whole become nine pieces,
 * and the rest is one quad cut to its fill. All of them go through the brush, which adds the tint
 * and the object's place.
 */
#include "engine/ui/image.h"

namespace engine {
namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
  // The smaller ratio wins: a 50 x 50 shape in 200 x 100 gets a scale of 2 and is centred as 100 x
  // 100. Both sides of the shape must be above zero.
  const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
  const Vec2 corner = area.Center() - size / 2.f;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void Image::Paint(const Brush& brush, const Rect& area) const {
  if (color.a <= 0 || area.IsEmpty()) return;
  const Rect box = keepsAspect && sprite ? FitInside(area, sprite.size) : area;
  if (fill == Fill::Radial) return PaintRadial(brush, box);
  if (fill == Fill::Whole && sprite.border != Sprite::Border{}) return PaintSliced(brush, box);

  // The area and its part of the sprite are cut alike, so a fill uncovers the picture and does not
  // squeeze it. A vertical fill of 0.25 shows the lowest quarter, from v 0.75 to 1.
  const float across = fill == Fill::Horizontal ? Clamp01(fillAmount) : 1;
  const float up = fill == Fill::Vertical ? Clamp01(fillAmount) : 1;
  brush.Fill(sprite.texture.get(), {box.x, box.y, box.width * across, box.height * up},
             {0, 1 - up, across, up}, color);
}

void Image::PaintSliced(const Brush& brush, const Rect& area) const {
  const auto& [left, top, right, bottom] = sprite.border;
  // Corners that do not fit shrink together, and stay round.
  const float scale = std::min({1.f, area.width / (left + right), area.height / (top + bottom)});
  const Vec2 max = area.Max();
  // An area 60 wide with borders of 40 and 40 has a scale of 0.75 at most. At that scale the edges
  // are 0, 30, 30 and 60, and Brush::Fill skips the empty middle.
  const float x[] = {area.x, area.x + left * scale, max.x - right * scale, max.x};
  const float y[] = {area.y, area.y + bottom * scale, max.y - top * scale, max.y};
  const float u[] = {0, left / sprite.size.x, 1 - right / sprite.size.x, 1};
  // Runs from 1 down to 0 while `y` rises, because v counts from the sprite's top.
  const float v[] = {1, 1 - bottom / sprite.size.y, top / sprite.size.y, 0};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      brush.Fill(sprite.texture.get(), {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                 {u[column], v[row + 1], u[column + 1] - u[column], v[row] - v[row + 1]}, color);
    }
  }
}

void Image::PaintRadial(const Brush& brush, const Rect& area) const {
  // An eighth of a turn never rounds a corner of the rectangle, so it is one triangle.
  constexpr float Sector = 1.f / 8;
  const auto vertex = [&](Vec2 fromCenter) {
    return brush.Vertex(area.Center() + fromCenter * area.Size(),
                        Vec2{0.5f + fromCenter.x, 0.5f - fromCenter.y}, color);
  };
  const auto rim = [&](float turn) {
    // Sine for x and cosine for y make turn 0 point up and larger turns go clockwise.
    const Vec2 direction{std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi)};
    // Stretches the direction until it meets the edge of a square from -0.5 to 0.5: an eighth of a
    // turn lands on (0.5, 0.5), the corner.
    return vertex(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  const float end = Clamp01(fillAmount);
  // An amount of 0.3 gives sectors from 0, 0.125 and 0.25, the last cut short at 0.3. An amount of
  // 0 draws nothing.
  for (int sector = 0; static_cast<float>(sector) * Sector < end; ++sector) {
    const float begin = static_cast<float>(sector) * Sector;
    const DrawList::Vertex triangle[] = {vertex({0, 0}), rim(begin), rim(std::min(begin + Sector, end))};
    brush.list.AddTriangles(sprite.texture.get(), triangle);
  }
}

}  // namespace engine
