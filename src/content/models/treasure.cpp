/*
 * Builds the treasure chest, the heap of diamonds and the chest's key out of simple solids. Meshes
 * are made through CachedMesh under a text key, so whatever varies a mesh has to be part of its
 * key, as the chest's colour is. The chest is two meshes on two objects: the box stands on y = 0,
 * and the lid is modelled around its hinge, so that turning the child swings it.
 */
#include "content/models/treasure.h"

#include "content/models/props.h"
#include "content/theme.h"

namespace dorvane::content {
namespace {

// The box and the lid both take their sizes from these. BoxHeight is also the height of the hinge.
constexpr float Depth = 0.66f, BoxHeight = 0.46f, BandX = 0.32f;
const Paint Brass{Rgb(0xffa41c), Rgb(0xffe066)};
const Paint Gemstone{Rgb(0x0a8cf0), Rgb(0x5fe0ff)};

void ChestBox(MeshBuilder& m, Color color) {
  m.Box({0.94f, BoxHeight - 0.02f, Depth - 0.06f}, {theme::Shaded(color), color})
      .On({0, 0, 0})
      .Topped(theme::Ink);
  // Two seams, at 0.18 and 0.29. Being 0.01 larger than the box in width and depth, they stand
  // 0.005 out of its faces instead of sharing a plane with them.
  m.Box({0.95f, 0.012f, Depth - 0.05f}, theme::Shaded(color * 0.8f).WithAlpha(1))
      .At({0, 0.18f, 0})
      .Repeated(2, {0, 0.11f, 0});
  m.BevelBox({1.02f, 0.08f, Depth + 0.02f}, 0.02f, Brass).On({0, 0, 0});
  m.Box({0.12f, BoxHeight - 0.03f, Depth - 0.02f}, Brass).On({BandX, 0, 0}).Mirrored(Axis::X);
  m.Sphere(0.024f, Rgb(0xfff3c4), 6)
      .At({BandX, 0.17f, -Depth / 2})
      .Repeated(2, {0, 0.13f, 0})
      .Mirrored(Axis::X);
  // The rim, and the diamonds heaped within it.
  m.BevelBox({1, 0.07f, 0.08f}, 0.015f, Brass)
      .At({0, BoxHeight - 0.035f, Depth / 2 - 0.04f})
      .Mirrored(Axis::Z);
  m.BevelBox({0.08f, 0.07f, Depth}, 0.015f, Brass).At({0.46f, BoxHeight - 0.035f, 0}).Mirrored(Axis::X);
  // Spans y 0.43 to 0.45, which covers the box's own top at 0.44 and stays below the rim's at
  // 0.46.
  m.Box({0.85f, 0.02f, Depth - 0.15f}, theme::Diamond).At({0, BoxHeight - 0.02f, 0});
  m.Gem(0.13f, 0.2f, Gemstone).Turned({-30, 10, 25}).At({0.27f, BoxHeight + 0.03f, -0.08f}).Mirrored(Axis::X);
  m.Gem(0.12f, 0.18f, Gemstone).Turned({15, 30, -20}).At({0.16f, BoxHeight + 0.07f, 0.1f}).Mirrored(Axis::X);
  m.Gem(0.16f, 0.24f, Gemstone).Turned({-20, 0, 8}).At({0, BoxHeight + 0.08f, -0.07f});

  m.BevelBox({0.22f, 0.24f, 0.07f}, 0.03f, Brass).At({0, BoxHeight - 0.13f, -Depth / 2 - 0.01f});
  m.Cylinder(0.034f, 0.02f, theme::Ink, 8).Turned({90, 0, 0}).At({0, BoxHeight - 0.11f, -Depth / 2 - 0.045f});
  m.Box({0.03f, 0.08f, 0.02f}, theme::Ink).At({0, BoxHeight - 0.16f, -Depth / 2 - 0.045f});
}

/// From its hinge.
void ChestLid(MeshBuilder& m, Color color) {
  // The half circle is centred half a depth in front of the hinge. With the lid's object at z =
  // 0.33, the closed lid reaches from the back edge at 0.33 to the front at -0.33.
  const auto vault = [&](float radius, float width, Paint paint) -> MeshBuilder::Part& {
    return m.Extrude(ArcOutline(radius, 0, 0, 180, 7), width, paint)
        .Turned({0, 90, 0})
        .At({0, 0.03f, -Depth / 2});
  };
  vault(Depth / 2 - 0.03f, 0.94f, {color, color.Lighter(0.15f)});
  vault(Depth / 2 - 0.005f, 0.12f, Brass).At({BandX, 0, 0}).Mirrored(Axis::X);
  m.BevelBox({1.01f, 0.07f, Depth + 0.01f}, 0.015f, Brass).On({0, 0.004f, -Depth / 2});
  m.Box({0.84f, 0.01f, Depth - 0.16f}, theme::Shaded(color)).At({0, 0.002f, -Depth / 2});
  m.Gem(0.075f, 0.09f, {theme::Stop, theme::Pink.Lighter(0.3f)}).Turned({-80, 0, 0}).At({0, 0.1f, -Depth});
}

}  // namespace

void BuildTreasureChest(Object& chest, Color color) {
  const std::string name = fmt::format("treasure chest {} {} {}", color.r, color.g, color.b);
  const auto add = [&](Object& part, const std::string& key, auto model) {
    part.Add<MeshRenderer>(CachedMesh(key, [&](MeshBuilder& m) { model(m, color); }),
                           MakeMaterial({.glossiness = 0.12f}));
  };
  add(chest, name, ChestBox);
  add(chest.AddChild("Lid", {0, BoxHeight, Depth / 2}), name + " lid", ChestLid);
}

MeshPtr DiamondHeapMesh() {
  return CachedMesh("diamond heap", [](MeshBuilder& m) {
    const auto stone = [&](float radius) -> MeshBuilder::Part& {
      return m.Gem(radius, radius * 1.6f, Gemstone, 8).Topped(Rgb(0x86e6ff));
    };
    stone(0.2f).Turned({0, 0, -24}).At({0.3f, -0.06f, 0.14f}).Mirrored(Axis::X);
    stone(0.13f).Turned({0, 0, -16}).At({0.2f, 0.33f, 0.24f}).Mirrored(Axis::X);
    stone(0.33f).At({0, 0, -0.12f});
  });
}

// The ring's top is at 0.27 + 0.17 + 0.065 = 0.505 and the shaft's foot at -0.19 - 0.31 = -0.5,
// which gives the one unit of length.
MeshPtr KeyMesh() {
  return CachedMesh("chest key", [](MeshBuilder& m) {
    m.Torus(0.17f, 0.065f, Brass, 10).Turned({90, 0, 0}).At({0, 0.27f, 0});
    m.Cylinder(0.055f, 0.62f, Brass, 8).At({0, -0.19f, 0});
    m.Cylinder(0.1f, 0.06f, Brass, 8).At({0, 0.02f, 0});
    m.BevelBox({0.2f, 0.09f, 0.08f}, 0.015f, Brass).At({0.12f, -0.44f, 0}).Repeated(2, {0, 0.15f, 0});
  });
}

}  // namespace dorvane::content
