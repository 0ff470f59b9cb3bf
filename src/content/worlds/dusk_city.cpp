/*
 * Builds the city at dusk: houses close by, taller-standing skyscrapers with spires behind them, a
 * few clouds and a robot hostage. Both kinds of building come from Tower, which differs by wall
 * colour and width, and the width also sets the size and place of the windows.
 */
#include "content/theme.h"
#include "content/worlds/backdrop.h"
#include "content/worlds/worlds.h"

namespace dorvane::content {
namespace {

constexpr Color Haze = Rgb(0xffcfb8), Window = Rgb(0xfff0b8);

void Tower(MeshBuilder& m, Color wall, float side) {
  const float across = side / 4;
  // The walls end at 0, the ledge at 2 and the roof block at 10, which is where the skyscraper's
  // spire is set.
  m.Box({side, 160, side}, {Haze, wall}).On({0, -160, 0});
  m.Box({side + 2, 2, side + 2}, wall.Lighter(0.25f)).On({0, 0, 0});
  m.Box({side / 2, 8, side / 2}, wall).On({0, 2, 0});
  // Each window runs right through, so one box lights two walls.
  for (const float turn : {0.0f, 90.0f}) {
    // Longer than the tower by 0.4, so 0.2 shows on either side. The rows sit at -7 down to -57.
    // The turn comes last, so it swings the placed windows round the tower's axis.
    m.Box({across * 0.9f, 4, side + 0.4f}, Window)
        .At({across, -7, 0})
        .Mirrored(Axis::X)
        .Repeated(6, {0, -10, 0})
        .Turned({0, turn, 0});
  }
}

void Backdrop(Object& backdrop) {
  BeginBackdrop(backdrop, Rgb(0xb9b4f5), Rgb(0xc97a9c));
  ScatterModel(backdrop, "House", {.spacing = 50, .y{-40, -10}, .z{74, 135}, .scale{0.8f, 1.1f}},
               [](MeshBuilder& m) { Tower(m, Rgb(0xd6a0d6), 24); });
  ScatterModel(backdrop, "Skyscraper", {.spacing = 48, .y{-10, 40}, .z{180, 300}, .scale{1, 1.4f}},
               [](MeshBuilder& m) {
                 Tower(m, Rgb(0xa894e6), 22);
                 m.Cone(2, 20, Rgb(0xa894e6), 4).On({0, 10, 0});
               });
  AddClouds(backdrop, 120);
}

void RobotHead(MeshBuilder& m) {
  Skull(m, Rgb(0xc4d8f5));
  m.Box({3.2f, 1.7f, 0.3f}, theme::Ink).At({0, 1.9f, build::FaceDepth});
  // The visor takes the place of a face, and the eyes are slightly deeper than it so that they
  // show.
  m.Box({0.7f, 0.9f, 0.4f}, theme::Diamond).At({0.8f, 1.9f, build::FaceDepth}).Mirrored(Axis::X);
  m.Cylinder(0.8f, 5, theme::Shop, 8).Turned({0, 0, 90}).At({0, 1.8f, 0});
  m.Rod({0, 3.6f, 0}, {0, 5.2f, 0}, 0.15f, White);
  m.Sphere(0.55f, theme::Stop, 6).At({0, 5.4f, 0});
}

}  // namespace

MapBackgroundPreset DuskCity() {
  // The same steel as the skull in RobotHead.
  const Color steel = Rgb(0xc4d8f5);
  return {Backdrop,      HostageOf("robot", {theme::Shop, steel, theme::Neutral, steel}, RobotHead),
          Rgb(0xe6a8c9), Haze,
          Rgb(0x5a4bd0), {150, 850}};
}

}  // namespace dorvane::content
