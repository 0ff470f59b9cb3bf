/*
 * Builds the meadow world: small wooded mesas nearby, larger bare ones behind, clouds and a bunny
 * hostage. WoodedMesa adds trees to the shape that Mesa draws, so the two must change together.
 */
#include "content/theme.h"
#include "content/worlds/backdrop.h"
#include "content/worlds/worlds.h"

namespace dorvane::content {
namespace {

constexpr Color Rock = Rgb(0xa9dfd2), RockFoot = Rgb(0xd6f1f7), Grass = Rgb(0xb4f0b8);

void Mesa(MeshBuilder& m) {
  // The origin is the top of the main rock, and the body hangs 150 below it. The lower ledge ends
  // at -150 + 134 = -16.
  m.Box({24, 150, 22}, {RockFoot, Rock}).On({0, -150, 0});
  m.Box({25.5f, 3, 23.5f}, Grass).On({0, 0, 0});
  m.Box({13, 134, 14}, {RockFoot, Rock}).On({16, -150, -7});
  m.Box({14, 2.4f, 15}, Grass).On({16, -16, -7});
}

void WoodedMesa(MeshBuilder& m) {
  Mesa(m);
  // The heights are the tops of the turf: 3 on the main rock, and -16 + 2.4 = -13.6 on the ledge.
  // Change them with Mesa.
  for (const Vec3 foot : {Vec3{-5, 3, 2}, Vec3{6, 3, -3}, Vec3{16, -13.6f, -7}}) {
    m.Box({1.8f, 5, 1.8f}, Rgb(0xdcb796)).On(foot);
    // Starts 1 below the top of the trunk, so no gap shows, and ends at 10, where the upper crown
    // begins.
    m.Box({8, 6, 8}, {Rgb(0x86dba0), Rgb(0xa6edb0)}).On(foot + Vec3{0, 4, 0});
    m.Box({5, 3, 5}, Rgb(0xb2f2b8)).On(foot + Vec3{0, 10, 0});
  }
}

void Backdrop(Object& backdrop) {
  BeginBackdrop(backdrop, Rgb(0x86e67e), Rgb(0xe0a074));
  ScatterModel(backdrop, "Wooded mesa", {.spacing = 62, .y{-38, -12}, .z{70, 120}, .scale{0.8f, 1.1f}},
               WoodedMesa);
  ScatterModel(backdrop, "Mesa", {.spacing = 46, .y{-22, 14}, .z{170, 280}, .scale{1.1f, 1.6f}}, Mesa);
  AddClouds(backdrop, 55);
}

void BunnyHead(MeshBuilder& m) {
  Skull(m, White);
  Face(m);
  m.BevelBox({1.1f, 3.2f, 0.7f}, 0.25f, White).On({1, 3.3f, 0}).Mirrored(Axis::X);
  // Its front is at -0.42 against the ear's -0.35, so the pink stays visible.
  m.Box({0.5f, 2.2f, 0.2f}, Rgb(0xffb3c7)).On({1, 3.9f, -0.32f}).Mirrored(Axis::X);
}

}  // namespace

MapBackgroundPreset Meadow() {
  return {.WorldBackTemplate = Backdrop,
          .HostageTemplate = HostageOf(
              "bunny", {.shirt = theme::Pink, .trousers = White, .shoes = White, .hands = White}, BunnyHead),
          .BackImageColor = Rgb(0xbfeaf0),
          .FogColor = Rgb(0xd9f2ff),
          .CameraColor = Rgb(0x4db4ff),
          .FogDistance{150, 800}};
}

}  // namespace dorvane::content
