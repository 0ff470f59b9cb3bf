/*
 * Builds the desert world: buttes topped by a cactus nearby, stepped pyramids in the distance,
 * sparse clouds and a fox hostage. Desert hands over the Backdrop function and the hostage
 * blueprint, to be run later. Haze serves both as the fog colour and as the tint at the feet of
 * the rocks.
 */
#include "content/theme.h"
#include "content/worlds/backdrop.h"
#include "content/worlds/worlds.h"

namespace dorvane::content {
namespace {

constexpr Color Haze = Rgb(0xffeccf), Sand = Rgb(0xfbdc9f), Clay = Rgb(0xf5b98e), Cactus = Rgb(0xa5dba0);

void Butte(MeshBuilder& m) {
  // The taper brings the top radius to 14.4, just inside the 15.5 band that covers the joint. The
  // stack ends at 0, where the cactus stands.
  m.Cylinder(24, 120, {Haze, Clay}, 6).Tapered(0.6f).On({0, -132, 0});
  m.Cylinder(15.5f, 4, Sand, 6).On({0, -12, 0});
  m.Cylinder(14, 8, Clay, 6).On({0, -8, 0}).Topped(Sand);
  m.Box({3, 16, 3}, Cactus).On({0, 0, 0});
  m.Box({11, 2.4f, 2.4f}, Cactus).At({0, 7, 0});
  // The outer edge, 4.3 + 1.2, is flush with the crossbar's half length of 5.5.
  m.Box({2.4f, 6, 2.4f}, Cactus).On({4.3f, 7, 0}).Mirrored(Axis::X);
}

void Pyramid(MeshBuilder& m) {
  for (int step = 0; step < 7; ++step) {
    // Sides grow from 10 to 88. The lowest step ends at -52, exactly where the base block begins.
    const float side = 10 + 13 * static_cast<float>(step);
    m.Box({side, 8, side}, step == 0 ? theme::Gold.Lighter(0.4f) : Sand).At({0, -8 * step, 0});
  }
  m.Box({100, 140, 100}, {Haze, Sand}).On({0, -192, 0});
}

void Backdrop(Object& backdrop) {
  BeginBackdrop(backdrop, Rgb(0xffe08a), Rgb(0xf08f5e));
  ScatterModel(backdrop, "Butte", {.spacing = 58, .y{-36, -8}, .z{72, 150}, .scale{0.8f, 1.1f}, .turn = 30},
               Butte);
  ScatterModel(backdrop, "Pyramid", {.spacing = 135, .y{5, 32}, .z{240, 330}, .scale{1, 1.4f}}, Pyramid);
  AddClouds(backdrop, 110);
}

void FoxHead(MeshBuilder& m) {
  const Color fur = Rgb(0xffa24d);
  Skull(m, fur);
  Face(m);
  m.Cone(1.3f, 3, {fur, White}, 4).Turned({0, 0, -18}).On({1.5f, 3.1f, 0}).Mirrored(Axis::X);
  m.BevelBox({1.5f, 0.9f, 1}, 0.25f, White).At({0, 1.05f, build::FaceDepth - 0.3f});
  // Reaches 0.2 further forward than the muzzle, so it is not buried in it.
  m.Box({0.5f, 0.4f, 0.3f}, theme::Ink).At({0, 1.3f, build::FaceDepth - 0.85f});
}

}  // namespace

MapBackgroundPreset Desert() {
  const Outfit outfit{.shirt = theme::Diamond, .trousers = Rgb(0xffa24d), .shoes = White, .hands = White};
  return {Backdrop, HostageOf("fox", outfit, FoxHead), Rgb(0xffd9b0), Haze, Rgb(0x3fc4e8), {150, 850}};
}

}  // namespace dorvane::content
