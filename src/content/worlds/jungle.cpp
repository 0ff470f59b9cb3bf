/*
 * Builds the jungle world: palms nearby, stepped temples far off, clouds and a frog hostage.
 * Jungle returns the Backdrop function and the hostage blueprint for the level to run. Palms may
 * face any way, but temples are scattered without a turn because one side of them has a strip that
 * should face the level.
 */
#include "content/theme.h"
#include "content/worlds/backdrop.h"
#include "content/worlds/worlds.h"

namespace dorvane::content {
namespace {

constexpr Color Haze = Rgb(0xdcf7dc), Leaf = Rgb(0x8ddc9c), Bark = Rgb(0xcfbb94), Stone = Rgb(0xb9d6b4);

void Palm(MeshBuilder& m) {
  // The two rods share the point at -30, where the trunk bends, and the upper one ends at the
  // origin, under the leaves.
  m.Rod({-8, -130, 0}, {-2, -30, 0}, 2.4f, {Haze, Bark});
  m.Rod({-2, -30, 0}, {0, 0, 0}, 2, Bark);
  m.Extrude({{0, 0}, {9, 3.5f}, {17, 1}, {22, -6}, {15, -1.5f}, {8, 0.5f}}, 5.5f, {Leaf, Leaf.Lighter(0.3f)})
      .Around(6, Axis::Y);
  m.Sphere(2, Rgb(0xe0b888), 6).At({2.6f, -2, 0}).Around(3, Axis::Y);
}

void Temple(MeshBuilder& m) {
  // Tiers end at -36, -26 and -16; pillars fill the gap up to -4, and the roof closes at 0.
  m.Box({56, 140, 56}, {Haze, Stone}).On({0, -176, 0}).Topped(Leaf);
  m.Box({42, 10, 42}, Stone).On({0, -36, 0}).Topped(Leaf);
  m.Box({30, 10, 30}, Stone).On({0, -26, 0}).Topped(Leaf);
  m.Box({4, 12, 4}, Stone).On({7, -16, 7}).Around(4, Axis::Y);
  m.Box({22, 4, 22}, Stone).On({0, -4, 0}).Topped(Leaf);
  // The wall's face is at -28, so the strip stands 1.5 out from it.
  m.Box({10, 140, 2}, {Haze, Rgb(0xb4ecfa)}).On({0, -176, -28.5f});
}

void Backdrop(Object& backdrop) {
  BeginBackdrop(backdrop, Rgb(0x4fcf7a), Rgb(0xb5a06a));
  ScatterModel(backdrop, "Palm", {.spacing = 36, .y{-28, 8}, .z{74, 170}, .scale{0.7f, 1.05f}, .turn = 180},
               Palm);
  ScatterModel(backdrop, "Temple", {.spacing = 105, .y{5, 34}, .z{220, 310}, .scale{1, 1.4f}}, Temple);
  AddClouds(backdrop, 80);
}

void FrogHead(MeshBuilder& m) {
  const Color skin = Rgb(0x6fdc54);
  // The frog has its own wide head and draws its eyes and mouth itself, without Skull or Face.
  m.BevelBox({4.6f, 2.8f, 3.6f}, 0.6f, skin).On({0, 0, 0});
  m.Sphere(1.1f, White, 8).At({1.3f, 3.2f, -0.8f}).Mirrored(Axis::X);
  m.Box({0.6f, 0.8f, 0.3f}, theme::Ink).At({1.3f, 3.2f, -1.85f}).Mirrored(Axis::X);
  // From 180 to 360 degrees is the lower half of the ring, a smile, which is then flattened to
  // 0.6.
  m.Extrude(ArcOutline(1.3f, 0, 180, 360), 0.16f, Rgb(0xb8404e))
      .Scaled({1, 0.6f, 1})
      .At({0, 1.5f, build::FaceDepth});
}

}  // namespace

MapBackgroundPreset Jungle() {
  const Color skin = Rgb(0x6fdc54);
  return {Backdrop,      HostageOf("frog", {theme::Gold, skin, skin, skin}, FrogHead),
          Rgb(0xb4e8c4), Haze,
          Rgb(0x2fc4c9), {140, 750}};
}

}  // namespace dorvane::content
