/*
 * Supplies the table of ordinary bodies, in which an identifier is paired with colours and a
 * function that models what is worn over them. Bodies() hands out the table; whoever runs a stored
 * function passes in the MeshBuilder that receives the parts. The models share one space: x runs
 * across, y runs up and the wearer's front lies towards negative z, which is why the packs and the
 * tail sit at positive z. The functions keep no state of their own.
 */
#include "content/wardrobe/trimmings.h"
#include "content/wardrobe/wardrobe.h"

namespace dorvane::content {
namespace {

using namespace trimmings;

constexpr Color Denim = Rgb(0x34478c);

void Backpack(MeshBuilder& m) {
  Belt(m, Brown);
  m.Box({0.45f, 2.3f, 2.15f}, Brown).At({0.85f, 3.7f, 0}).Mirrored(Axis::X);
  m.BevelBox({3.4f, 2.8f, 1.8f}, 0.4f, Orange).At({0, 3.3f, 1.8f});
  m.Cylinder(0.7f, 5.6f, theme::Neutral, 8).Turned({0, 0, 90}).At({0, 4.9f, 2.4f});
}

void Tutu(MeshBuilder& m) {
  m.Cone(3, 1.2f, {White, Rose}).On({0, 1.9f, 0});
  m.Sphere(0.5f, Rose, 6).At({2.7f, 1.95f, 0}).Around(12, Axis::Y);
  Star(m, 0.65f, 0.2f, White).At({0, 3.9f, ChestZ});
}

void SwimRing(MeshBuilder& m) {
  m.Torus(2, 0.75f, White).At({0, 2.1f, 0});
  // 1.42 on both x and z puts the centres about 2.01 from the axis, on the torus tube of radius 2.
  // If the ring is resized, these two numbers have to follow.
  m.Sphere(0.85f, Red, 8).At({1.42f, 2.1f, 1.42f}).Around(4, Axis::Y);
  m.Box({2.95f, 0.35f, 2.05f}, White).At({0, 3.3f, 0}).Repeated(2, {0, 0.75f, 0});
}

void Tailcoat(MeshBuilder& m) {
  m.Extrude({{-0.9f, 4.75f}, {0.9f, 4.75f}, {0, 2.3f}}, 0.12f, White).At({0, 0, ChestZ});
  m.Extrude({{0, 0}, {0.95f, 0.45f}, {0.95f, -0.45f}}, 0.35f, Red)
      .At({0, 4.2f, ChestZ - 0.1f})
      .Mirrored(Axis::X);
  m.Extrude({{0.1f, 2.4f}, {1.5f, 2.4f}, {2.2f, 0.4f}}, 0.3f, Night).At({0, 0, 1.05f}).Mirrored(Axis::X);
  m.Sphere(0.14f, theme::Gold, 6).At({0, 3, ChestZ - 0.08f}).Repeated(2, {0, 0.5f, 0});
}

void Bee(MeshBuilder& m) {
  m.BevelBox({3.3f, 0.5f, 2.4f}, 0.15f, Night).At({0, 2.6f, 0}).Repeated(2, {0, 1.1f, 0});
  m.Cone(0.6f, 1.6f, Night, 6).Turned({100, 0, 0}).At({0, 2.4f, 1.8f});
  Disc(m, 1, 0.15f, Rgb(0xcdf1ff))
      .Scaled({1.7f, 1, 1})
      .Turned({0, 0, 30})
      .At({2.5f, 4.7f, 1.3f})
      .Mirrored(Axis::X);
  Disc(m, 0.7f, 0.15f, Rgb(0xcdf1ff))
      .Scaled({1.7f, 1, 1})
      .Turned({0, 0, -20})
      .At({2.4f, 3.1f, 1.3f})
      .Mirrored(Axis::X);
}

void Dinosaur(MeshBuilder& m) {
  m.BevelBox({1.9f, 2.1f, 0.5f}, 0.24f, Cream).At({0, 3.3f, ChestZ});
  m.Group([](MeshBuilder& tail) {
     // Half the length of 4.4 is 2.2, so this shift puts the base of the cone at the group's
     // origin. The turn applied to the group then swings the tail about its root.
     tail.Cone(1.1f, 4.4f, Leaf, 8).Turned({90, 0, 0}).At({0, 0, 2.2f});
     // The steps follow the taper of the tail: its radius shrinks by 1.1 / 4.4 = 0.25 per unit of
     // z, so 0.9 further back the spike drops by about 0.22.
     tail.Cone(0.45f, 0.9f, Orange, 4).At({0, 1.15f, 0.9f}).Repeated(4, {0, -0.22f, 0.9f});
   })
      .Turned({0, -50, 0})
      .At({0, 1.9f, 0.6f});
  m.Cone(0.45f, 0.9f, Orange, 4).Turned({90, 0, 0}).At({0, 3.3f, 1.35f}).Repeated(2, {0, 0.9f, 0});
}

void Barrel(MeshBuilder& m) {
  m.Lathe({{1.6f, 1}, {2, 1.9f}, {2, 2.8f}, {1.6f, 3.7f}}, Tan);
  // At y 1.6 and 3.1 the staves are about 1.87 in radius, so hoops of 1.98 stand out there
  // although the belly is 2 wide.
  m.Cylinder(1.98f, 0.3f, Slate).At({0, 1.6f, 0}).Repeated(2, {0, 1.5f, 0});
  m.Box({0.4f, 1.3f, 2.2f}, Red).At({0.85f, 4.2f, 0}).Mirrored(Axis::X);
}

void JetPack(MeshBuilder& m) {
  Belt(m, White, theme::Diamond);
  m.Extrude({{0.4f, 4.6f}, {-0.5f, 3.6f}, {-0.05f, 3.6f}, {-0.4f, 2.8f}, {0.5f, 3.85f}, {0.05f, 3.85f}}, 0.2f,
            theme::Gold)
      .At({0, 0, ChestZ});
  m.Group([](MeshBuilder& rocket) {
     // The three parts stack without gaps: the flame fills y 0.7 to 2.4, the tube 2.4 to 5, and
     // the nose starts at 5. Changing one height means moving its neighbours.
     rocket.Cylinder(0.8f, 2.6f, Silver, 8).On({0, 2.4f, 0});
     rocket.Cone(0.85f, 1.3f, Red, 8).On({0, 5, 0});
     rocket.Cone(0.65f, 1.7f, {theme::Gold, Orange}, 6).Turned({180, 0, 0}).On({0, 0.7f, 0});
   })
      .At({2.4f, 0, 1.5f})
      .Mirrored(Axis::X);
  m.Box({4, 1.2f, 0.9f}, Slate).At({0, 3.6f, 1.4f});
}

}  // namespace

const std::vector<BodyPiece>& Bodies() {
  // Built on the first call and shared afterwards, so the returned reference stays valid until
  // static data is destroyed.
  static const std::vector<BodyPiece> bodies{
      {"shirt", {theme::Stop, Denim, White, build::Skin, [](MeshBuilder& m) { Belt(m, Brown); }}},
      {"hiker", {Leaf, Tan, Brown, build::Skin, Backpack}},
      {"tutu", {theme::Pink, White, Rose, build::Skin, Tutu}},
      {"swimmer", {theme::Diamond, build::Skin, theme::Gold, build::Skin, SwimRing}},
      {"tailcoat", {Night, Night, White, White, Tailcoat}},
      {"bee", {theme::Gold, Night, theme::Gold, Night, Bee}},
      {"dinosaur", {Leaf, Leaf, Cream, Cream, Dinosaur}},
      {"barrel", {build::Skin, build::Skin, Brown, build::Skin, Barrel}},
      {"jet pack", {theme::Special, Night, White, White, JetPack}}};
  return bodies;
}

}  // namespace dorvane::content
