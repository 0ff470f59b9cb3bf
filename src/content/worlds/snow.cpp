/*
 * Builds the snow world: ice floes with firs nearby, great peaks behind, clouds and a penguin
 * hostage. Snow returns the Backdrop function and the hostage blueprint, with the same Haze for
 * the fog as for the feet of the scenery.
 */
#include "content/theme.h"
#include "content/worlds/backdrop.h"
#include "content/worlds/worlds.h"

namespace dorvane::content {
namespace {

constexpr Color Haze = Rgb(0xe9f1ff), Ice = Rgb(0xb5d6fa), Fir = Rgb(0x93cfd0);

void Floe(MeshBuilder& m) {
  m.Cylinder(15, 130, {Haze, Ice}, 5).On({0, -130, 0});
  m.Cylinder(16.5f, 3.5f, White, 5).On({0, 0, 0});
  for (const Vec3 foot : {Vec3{-6, 3, 2}, Vec3{6, 1, -3}}) {
    // The three cones start 5 apart but are 9, 8 and 7 tall, so each covers the tip of the one
    // below.
    m.Cone(6, 9, {Fir, White}, 6).On(foot + Vec3{0, 2, 0});
    m.Cone(4.6f, 8, {Fir, White}, 6).On(foot + Vec3{0, 7, 0});
    m.Cone(3.2f, 7, {Fir, White}, 6).On(foot + Vec3{0, 12, 0});
  }
}

void Peak(MeshBuilder& m) {
  m.Lathe({{110, -190}, {19, -34}}, {Haze, Rgb(0xa9bff0)}, 5);
  // The cap begins 1 lower and 1 wider than the rock ends, which hides the seam between them.
  m.Lathe({{20, -35}, {0, 0}}, White, 5);
}

void Backdrop(Object& backdrop) {
  BeginBackdrop(backdrop, Rgb(0xf4faff), Rgb(0x7fb8f2));
  ScatterModel(backdrop, "Floe", {.spacing = 52, .y{-42, -14}, .z{72, 140}, .scale{0.8f, 1.2f}, .turn = 60},
               Floe);
  ScatterModel(backdrop, "Peak", {.spacing = 95, .y{10, 55}, .z{260, 360}, .scale{1, 1.4f}, .turn = 40},
               Peak);
  AddClouds(backdrop, 70);
}

void PenguinHead(MeshBuilder& m) {
  Skull(m, Rgb(0x34478c));
  // Set just in front of the face plane, and before the features that Face adds.
  m.BevelBox({3.3f, 2.5f, 0.3f}, 0.1f, White).At({0, 1.45f, build::FaceDepth + 0.1f});
  Face(m);
  m.Cone(0.7f, 1.4f, theme::Shop, 4).Turned({-90, 0, 0}).At({0, 1, build::FaceDepth - 0.6f});
  m.Dome(2.1f, theme::Stop, 8).At({0, 3.3f, 0});
  // Sinks 0.4 into the hat, whose dome ends at 5.4.
  m.Sphere(0.7f, White, 6).At({0, 5.7f, 0});
}

}  // namespace

MapBackgroundPreset Snow() {
  // Matches the skull in PenguinHead.
  const Color coat = Rgb(0x34478c);
  const Outfit outfit{coat, coat, theme::Shop, coat, [](MeshBuilder& m) {
                        m.Box({2, 2.2f, 0.3f}, White).At({0, 3.3f, -1});
                      }};
  return {Backdrop,  HostageOf("penguin", outfit, PenguinHead), Rgb(0xcfdcff), Haze, Rgb(0x5c8ff5),
          {150, 900}};
}

}  // namespace dorvane::content
