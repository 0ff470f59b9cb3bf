/*
 * Models the hats and lists them by identifier for Hats() to return. A function draws one hat into
 * the MeshBuilder it is given, in the coordinates of the head, where y 0 is the bottom and the
 * face looks towards negative z. The hats start at roughly y 2.7 to 3.4 and grow upwards from
 * there, leaving the face clear. They know nothing of the head beneath, so a change of head size
 * would affect them all.
 */
#include "content/wardrobe/trimmings.h"
#include "content/wardrobe/wardrobe.h"

namespace dorvane::content {
namespace {

using namespace trimmings;

void Quiff(MeshBuilder& m) {
  m.BevelBox({4.3f, 1.1f, 3.9f}, 0.35f, Brown).On({0, 2.85f, 0});
  m.BevelBox({1.6f, 0.9f, 1.4f}, 0.3f, Brown).Turned({0, 0, -18}).At({0.7f, 4, -1.1f});
}

void PropellerCap(MeshBuilder& m) {
  m.BevelBox({4.4f, 1.6f, 4}, 0.6f, theme::Neutral).On({0, 2.8f, 0});
  m.BevelBox({1.5f, 1.65f, 4.1f}, 0.5f, theme::Gold).On({0, 2.82f, 0});
  m.BevelBox({3.6f, 0.35f, 2}, 0.15f, Red).Turned({8, 0, 0}).At({0, 3.15f, -2.6f});
  m.Cylinder(0.15f, 1.1f, Silver, 6).On({0, 4.4f, 0});
  // Stretched to a half-length of 1.1 and centred at 1.15, a blade begins 0.05 from the axis, and
  // the red ball on the hub hides that gap. Its height of 5.5 is where the stalk ends.
  m.Sphere(0.55f, theme::Go, 8).Scaled({2, 0.4f, 1}).At({1.15f, 5.5f, 0}).Around(3, Axis::Y);
  m.Sphere(0.32f, Red, 8).At({0, 5.6f, 0});
}

void TopHat(MeshBuilder& m) {
  // The hat is built upright around its own origin and then tilted and lifted as a whole, so brim,
  // crown, band and star stay aligned.
  m.Group([](MeshBuilder& hat) {
     hat.Cylinder(3, 0.35f, Night).On({0, 0, 0});
     hat.Cylinder(1.7f, 3.2f, {Night, Night.Lighter(0.15f)}).Tapered(1.18f).On({0, 0, 0});
     // The crown widens upwards, to about 1.81 at the top of this band, so a radius of 1.88 keeps
     // the band outside it.
     hat.Cylinder(1.88f, 0.8f, Red).On({0, 0.35f, 0});
     Star(hat, 0.6f, 0.2f, theme::Gold).At({0, 0.8f, -1.9f});
   })
      .Turned({0, 0, -6})
      .At({0, 3.4f, 0});
}

void CowboyHat(MeshBuilder& m) {
  m.BevelBox({4.8f, 0.4f, 5.6f}, 0.18f, Tan).At({0, 3.3f, 0});
  m.BevelBox({1.7f, 0.4f, 5}, 0.18f, Tan).Turned({0, 0, 35}).At({2.9f, 3.72f, 0}).Mirrored(Axis::X);
  // The halves cover x -0.15 to 1.75 and the mirror image of that. They overlap by 0.3 in the
  // middle, where their bevelled edges leave the crease along the crown.
  m.BevelBox({1.9f, 2.2f, 3.3f}, 0.55f, Tan).On({0.8f, 3.3f, 0}).Mirrored(Axis::X);
  m.Box({3.6f, 0.55f, 3.4f}, Brown).On({0, 3.5f, 0});
  Star(m, 0.55f, 0.2f, theme::Gold).At({0, 4, -1.75f});
}

void VikingHelmet(MeshBuilder& m) {
  m.BevelBox({4.3f, 2, 3.9f}, 0.8f, {Slate, Silver}).On({0, 2.8f, 0});
  m.BevelBox({4.6f, 0.7f, 4.2f}, 0.15f, Brown).On({0, 2.7f, 0});
  m.Sphere(0.2f, theme::Gold, 6).At({-1.5f, 3.05f, -2.1f}).Repeated(4, {1, 0, 0});
  m.Rod({1.8f, 3.8f, 0}, {3.2f, 4.3f, 0}, 0.6f, Cream, 8).Mirrored(Axis::X);
  // As with a bent horn, the base of the cone is sunk in the end of the rod above; here the tip
  // leans outwards.
  m.Cone(0.62f, 2, Cream, 8).Turned({0, 0, -8}).At({3.15f, 5.1f, 0}).Mirrored(Axis::X);
}

void WizardHat(MeshBuilder& m) {
  m.Cylinder(3.3f, 0.3f, theme::Special).On({0, 3.2f, 0});
  m.Cylinder(2.1f, 2.6f, theme::Special).Tapered(0.42f).On({0, 3.4f, 0});
  // Forms the bent tip. The cone starts near y 5.65, inside the lower part that ends at 6, and its
  // radius of 0.95 covers that part's top of 0.88. The tip comes out near (1.2, 7.5), where the
  // first star sits.
  m.Cone(0.95f, 2.2f, theme::Special.Lighter(0.1f)).Turned({0, 0, -35}).At({0.55f, 6.55f, 0});
  m.Cylinder(2.15f, 0.5f, theme::Gold).Tapered(0.92f).On({0, 3.5f, 0});
  Star(m, 0.6f, 0.3f, theme::Gold).At({1.35f, 7.6f, 0});
  Star(m, 0.5f, 0.3f, White).Turned({25, 0, 0}).At({0, 4.9f, -1.4f});
}

void ChefHat(MeshBuilder& m) {
  m.BevelBox({4.2f, 1.7f, 3.8f}, 0.5f, {theme::Well, White}).On({0, 2.9f, 0});
  // Six balls at 1.45 from the axis are also 1.45 apart, well under their diameter of 2.7, so they
  // merge into one puff. The larger ball fills the middle.
  m.Sphere(1.35f, White, 8).At({1.45f, 5.2f, 0}).Around(6, Axis::Y);
  m.Sphere(1.5f, White, 8).At({0, 5.7f, 0});
}

void Toadstool(MeshBuilder& m) {
  m.Cylinder(3.2f, 0.4f, Cream).On({0, 2.9f, 0});
  m.Dome(3.5f, Red).Scaled({1, 0.72f, 1}).At({0, 3.2f, 0});
  m.Sphere(0.62f, White, 8).At({0, 4.1f, -2.85f}).Around(6, Axis::Y);
  m.Sphere(0.6f, White, 8).At({1.4f, 5.05f, -0.6f}).Around(3, Axis::Y);
}

void RoyalCrown(MeshBuilder& m) {
  m.Torus(2.1f, 0.45f, White).At({0, 3.55f, 0});
  m.Dome(1.8f, Red).At({0, 4, 0});
  m.Cylinder(2.1f, 1, theme::Gold).On({0, 3.7f, 0});
  // The points are sunk 0.1 into the gold band, which ends at 4.7. The pearls and gems below use
  // the same six-fold spacing; a different count in one of the three would pull them out of line.
  m.Extrude({{-0.95f, 4.6f}, {0.95f, 4.6f}, {0, 6.1f}}, 0.3f, theme::Gold)
      .At({0, 0, -1.85f})
      .Around(6, Axis::Y);
  m.Sphere(0.32f, White, 6).At({0, 6.15f, -1.85f}).Around(6, Axis::Y);
  m.Sphere(0.36f, theme::Diamond, 6).At({0, 4.4f, -2.05f}).Around(6, Axis::Y);
}

}  // namespace

const std::vector<HeadPiece>& Hats() {
  static const std::vector<HeadPiece> hats{
      {"quiff", Quiff},          {"propeller cap", PropellerCap}, {"top hat", TopHat},
      {"cowboy hat", CowboyHat}, {"viking helmet", VikingHelmet}, {"wizard hat", WizardHat},
      {"chef hat", ChefHat},     {"toadstool", Toadstool},        {"crown", RoyalCrown}};
  return hats;
}

}  // namespace dorvane::content
