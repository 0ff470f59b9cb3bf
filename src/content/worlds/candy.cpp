/*
 * Builds the candy world: lollipops in front, tiered cakes far behind, clouds and a bear hostage.
 * Candy returns a preset that holds the Backdrop function and the hostage blueprint, so nothing is
 * modelled until those are run. The models reach far below their origin and take the fog's colour,
 * Haze, at the foot.
 */
#include "content/theme.h"
#include "content/worlds/backdrop.h"
#include "content/worlds/worlds.h"

namespace dorvane::content {
namespace {

constexpr Color Haze = Rgb(0xffeaf3), Sponge = Rgb(0xfbdcb4), Icing = Rgb(0xffbcd9), Mint = Rgb(0xaeeedd);

void Lollipop(MeshBuilder& m) {
  m.Cylinder(1.3f, 130, {Haze, White}, 6).On({0, -130, 0});
  for (int ring = 0; ring < 4; ++ring) {
    const auto inwards = static_cast<float>(ring);
    // Radii run 12, 9, 6, 3 while the depth grows by 0.4 a ring, so each inner disc stands out
    // from the one around it.
    m.Cylinder(12 - 3 * inwards, 3 + 0.4f * inwards,
               ring % 2 ? White
               : ring   ? Mint
                        : Icing,
               14)
        .Turned({90, 0, 0});
  }
}

void Cake(MeshBuilder& m) {
  m.Cylinder(30, 130, {Haze, Sponge}, 10).On({0, -166, 0});
  // Each slab of icing is 1.5 wider than its tier and starts below the tier's top, which hides the
  // seam.
  m.Cylinder(31.5f, 6, Mint, 10).On({0, -38, 0});
  m.Cylinder(21, 14, Sponge, 10).On({0, -32, 0});
  m.Cylinder(22.5f, 6, Icing, 10).On({0, -20, 0});
  m.Cylinder(12, 10, Sponge, 10).On({0, -14, 0});
  m.Cylinder(13.5f, 4, White, 10).On({0, -5, 0});
  m.Sphere(4.5f, Rgb(0xff94a8), 8).On({0, -2, 0});
}

void Backdrop(Object& backdrop) {
  BeginBackdrop(backdrop, Rgb(0xffa8cf), Rgb(0xb97a56));
  ScatterModel(backdrop, "Lollipop", {.spacing = 44, .y{-30, 4}, .z{72, 150}, .scale{0.6f, 1}, .turn = 35},
               Lollipop);
  ScatterModel(backdrop, "Cake", {.spacing = 88, .y{0, 30}, .z{200, 300}, .scale{1, 1.35f}}, Cake);
  AddClouds(backdrop, 50);
}

void BearHead(MeshBuilder& m) {
  const Color fur = Rgb(0xd9955c);
  Skull(m, fur);
  Face(m);
  m.Cylinder(1, 0.8f, fur, 8).Turned({90, 0, 0}).At({1.7f, 3.7f, 0}).Mirrored(Axis::X);
  // Deeper than the outer ear, 1 against 0.8, so it shows in front.
  m.Cylinder(0.55f, 1, Icing, 8).Turned({90, 0, 0}).At({1.7f, 3.8f, 0}).Mirrored(Axis::X);
}

}  // namespace

MapBackgroundPreset Candy() {
  // Keep equal to the fur in BearHead, or head and limbs will not match.
  const Color fur = Rgb(0xd9955c);
  return {Backdrop,      HostageOf("bear", {theme::Go, fur, fur, fur}, BearHead),
          Rgb(0xffd0e6), Haze,
          Rgb(0x8fa8ff), {150, 850}};
}

}  // namespace dorvane::content
