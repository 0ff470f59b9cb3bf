// Ears and eyes keep to the sides and the front, so that every hat still fits.
#include "content/wardrobe/trimmings.h"
#include "content/wardrobe/wardrobe.h"

namespace dorvane::content {
namespace {

using namespace trimmings;

// The nose reaches 0.75 in front of FaceZ and the muzzle 0.6, so 0.15 of it shows. Moving one
// means moving the other.
void Muzzle(MeshBuilder& m, Color fur, Color nose) {
  m.BevelBox({1.9f, 1.15f, 0.9f}, 0.3f, fur).At({0, 0.85f, FaceZ - 0.15f});
  m.BevelBox({0.7f, 0.45f, 0.4f}, 0.12f, nose).At({0, 1.2f, FaceZ - 0.55f});
}

void Boy(MeshBuilder& m) {
  PlainHead(m);
  BackHair(m, Brown);
}

void Girl(MeshBuilder& m) {
  PlainHead(m, Rgb(0xd99a6c));
  BackHair(m, Night);
  m.BevelBox({4.15f, 0.9f, 3.75f}, 0.3f, Night).On({0, 2.75f, 0});
  // Scaling turns the ball into an upright oval; the pink tie covers the place where it meets the
  // head.
  m.Sphere(0.95f, Night, 8).Scaled({1, 1.35f, 1}).At({3, 1.5f, 0.4f}).Mirrored(Axis::X);
  m.Sphere(0.45f, theme::Pink, 6).At({2.35f, 2.3f, -0.1f}).Mirrored(Axis::X);
}

void Cat(MeshBuilder& m) {
  Skull(m, Orange);
  Eyes(m);
  Muzzle(m, Cream, theme::Pink);
  m.Cone(0.95f, 1.8f, Orange, 4).Turned({0, 0, -32}).At({2.1f, 3.9f, -0.6f}).Mirrored(Axis::X);
  m.Rod({1.1f, 0.95f, -2}, {2.9f, 1.3f, -2}, 0.07f, White).Mirrored(Axis::X);
  m.Rod({1.1f, 0.7f, -2}, {2.9f, 0.45f, -2}, 0.07f, White).Mirrored(Axis::X);
  m.Box({0.25f, 0.9f, 0.12f}, Brown).At({-0.5f, 2.85f, FaceZ}).Repeated(3, {0.5f, 0, 0});
}

void Panda(MeshBuilder& m) {
  Skull(m, White);
  Disc(m, 0.72f, 0.16f, Night).At({1, 1.9f, FaceZ}).Mirrored(Axis::X);
  // The glint is thicker than the patch, 0.26 against 0.16, and so stands in front of it.
  // Mirroring also flips its offset, which keeps both glints nearer the middle of the face.
  Disc(m, 0.26f, 0.26f, White).At({0.9f, 2, FaceZ}).Mirrored(Axis::X);
  Muzzle(m, Cream, Night);
  Disc(m, 0.9f, 0.8f, Night).At({2.15f, 3.3f, -0.5f}).Mirrored(Axis::X);
}

void Pig(MeshBuilder& m) {
  Skull(m, Rose);
  Eyes(m, 2.1f);
  Disc(m, 0.75f, 0.9f, theme::Pink.Lighter(0.25f)).Scaled({1.25f, 0.9f, 1}).At({0, 1, FaceZ - 0.3f});
  // The snout ends 0.75 in front of FaceZ and the nostrils 0.82, leaving them just proud of it.
  m.Box({0.26f, 0.5f, 0.2f}, Rgb(0xb8404e)).At({0.35f, 1, FaceZ - 0.72f}).Mirrored(Axis::X);
  m.Cone(0.8f, 1.7f, theme::Pink.Lighter(0.3f), 4)
      .Turned({0, 0, -115})
      .At({2.6f, 2.5f, -0.5f})
      .Mirrored(Axis::X);
}

void Duck(MeshBuilder& m) {
  Skull(m, Rgb(0xffe14d));
  Eyes(m, 2.1f);
  // The upper half of the bill tips up at the front and the lower half tips down, so the beak
  // stands open.
  m.BevelBox({2.6f, 0.55f, 2}, 0.25f, Orange).Turned({6, 0, 0}).At({0, 1.2f, -2.4f});
  m.BevelBox({2.1f, 0.4f, 1.6f}, 0.18f, Orange.Darker(0.1f)).Turned({-12, 0, 0}).At({0, 0.65f, -2.2f});
  m.Cone(0.45f, 1.1f, Rgb(0xffe14d), 4)
      .Turned({0, 0, -80})
      .At({2.3f, 0.8f, -0.5f})
      .Repeated(2, {0, 0.65f, 0})
      .Mirrored(Axis::X);
}

void Elephant(MeshBuilder& m) {
  const Color hide = Rgb(0x9fb8f0);
  Skull(m, hide);
  Eyes(m, 2.1f);
  Disc(m, 1.6f, 0.4f, hide).At({3.1f, 1.9f, 0}).Mirrored(Axis::X);
  // Offset forwards by 0.12, the pink disc stands 0.07 out of the front of the ear while its back
  // stays buried, so the rear shows hide only.
  Disc(m, 1.05f, 0.3f, Rose).At({3.1f, 1.9f, -0.12f}).Mirrored(Axis::X);
  m.Rod({0, 1.5f, -1.5f}, {0, 0.3f, -2.9f}, 0.58f, hide, 8);
  // Starts 0.3 behind the point where the first piece of trunk ends. The overlap closes the bend,
  // from which the trunk curls up again.
  m.Rod({0, 0.3f, -2.6f}, {0, 1, -3.9f}, 0.48f, hide.Lighter(0.15f), 8);
  // A turn of -100 degrees points the tusk forwards and slightly down.
  m.Cone(0.28f, 1.3f, Cream, 6).Turned({-100, 0, 0}).At({1.05f, 0.6f, -2.3f}).Mirrored(Axis::X);
}

void Alien(MeshBuilder& m) {
  const Color green = Rgb(0x7ee05a);
  Skull(m, green);
  // The single eye lies on x 0 and is therefore not mirrored. The pupil shares its centre and is
  // thicker, 0.44 against 0.3.
  Disc(m, 0.95f, 0.3f, White).At({0, 1.95f, FaceZ});
  Disc(m, 0.45f, 0.44f, theme::Special).At({0, 1.95f, FaceZ});
  m.Box({1.8f, 0.3f, 0.16f}, theme::Ink).At({0, 0.6f, FaceZ});
  m.Box({0.3f, 0.36f, 0.22f}, White).At({0.4f, 0.55f, FaceZ}).Mirrored(Axis::X);
  m.Rod({1.9f, 1.6f, 0}, {3.3f, 2.5f, 0}, 0.16f, green).Mirrored(Axis::X);
  m.Sphere(0.5f, theme::Pink, 8).At({3.4f, 2.6f, 0}).Mirrored(Axis::X);
}

void Clown(MeshBuilder& m) {
  PlainHead(m, White);
  m.Sphere(0.5f, Red, 8).At({0, 1.35f, FaceZ - 0.3f});
  Star(m, 0.8f, 0.08f, theme::Diamond).At({0.85f, 1.85f, FaceZ}).Mirrored(Axis::X);
  m.Sphere(0.95f, theme::Special, 8).At({2.35f, 2.4f, 0}).Mirrored(Axis::X);
  m.Sphere(0.8f, theme::Go, 8).At({2.5f, 1.3f, 0.2f}).Mirrored(Axis::X);
  // Three balls from x -1.2 to 1.2 close the hair behind the head; at z 1.7 they stay clear of the
  // face and below the hats.
  m.Sphere(1, theme::Gold, 8).At({-1.2f, 2, 1.7f}).Repeated(3, {1.2f, 0, 0});
}

}  // namespace

const std::vector<HeadPiece>& Heads() {
  // Filled once, on the first call. The entries store the functions themselves, so a head is
  // modelled only when its function is run.
  static const std::vector<HeadPiece> heads{{"boy", Boy},           {"girl", Girl},   {"cat", Cat},
                                            {"panda", Panda},       {"pig", Pig},     {"duck", Duck},
                                            {"elephant", Elephant}, {"alien", Alien}, {"clown", Clown}};
  return heads;
}

}  // namespace dorvane::content
