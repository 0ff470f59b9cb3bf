/*
 * Assembles skins whose head, body and, for some, held item are designed as one set. A factory per
 * skin defines the parts as lambdas that draw into a MeshBuilder and returns them with an
 * identifier, a pointer to a member of ILocalizedGame and the body colours. ExclusiveSkins() runs
 * the factories once and keeps the results; the lambdas draw nothing until they are called. The
 * parts have separate origins: heads start near y 0, chest details lie around y 3.5 and held items
 * surround y 0.
 */
#include "content/wardrobe/trimmings.h"
#include "content/wardrobe/wardrobe.h"

namespace dorvane::content {
namespace {

using namespace trimmings;

/// A bull-headed warrior.
ExclusiveSkin Tavrin() {
  // Static storage lets the captureless lambdas below name this colour even where it is bound to a
  // reference. An ordinary local might need a capture, and a capture by reference would dangle
  // once the factory had returned.
  static constexpr Color Hide = Rgb(0xa8603a);
  const auto head = [](MeshBuilder& m) {
    Skull(m, Hide);
    Eyes(m, 2.25f);
    m.BevelBox({2.9f, 1.5f, 1.3f}, 0.4f, Rgb(0xf2b8a0)).At({0, 0.85f, -2});
    m.Box({0.35f, 0.45f, 0.2f}, Brown).At({0.6f, 1.05f, -2.6f}).Mirrored(Axis::X);
    m.Torus(0.5f, 0.13f, theme::Gold, 10).Turned({90, 0, 0}).At({0, 0.3f, -2.7f});
    m.Rod({1.6f, 3, 0}, {3.5f, 3.4f, 0}, 0.62f, Cream, 8).Mirrored(Axis::X);
    // Tilted by 8 degrees about its centre, the cone has its base near (3.3, 3.2), inside the
    // outer end of the rod above, so the two read as one bent horn. Its tip leans inwards.
    m.Cone(0.65f, 2.4f, Cream, 8).Turned({0, 0, 8}).At({3.15f, 4.4f, 0}).Mirrored(Axis::X);
    m.BevelBox({1.8f, 0.9f, 2}, 0.35f, Night).At({0, 3.6f, -1});
  };
  const auto harness = [](MeshBuilder& m) {
    Skirt(m, Red, 1.1f);
    Belt(m, Night);
    m.Box({0.5f, 3.2f, 2.15f}, Night).Turned({0, 0, 42}).At({0, 3.6f, 0});
  };
  const auto axe = [](MeshBuilder& m) {
    m.Rod({0, -0.5f, -0.3f}, {-1.2f, 2.6f, -1.2f}, 0.18f, Brown);
    m.Extrude(ArcOutline(1.2f, 0, 135, 235), 0.3f, Silver).At({-0.9f, 2, -1});
  };
  // The label is a pointer to member, not text, so it yields something only when applied to an
  // ILocalizedGame object. The body colours are told apart by position alone; swapping two of them
  // still compiles.
  return {"tavrin", &ILocalizedGame::Tavrin, head, {Hide, Hide, Night, Hide, harness}, axe};
}

ExclusiveSkin Knight() {
  const auto helmet = [](MeshBuilder& m) {
    m.BevelBox({4.3f, 4, 3.9f}, 0.7f, {Slate.Lighter(0.3f), Silver}).On({0, 0, 0});
    m.Box({3, 0.85f, 0.2f}, theme::Ink).At({0, 2.15f, -1.92f});
    m.Box({0.4f, 0.45f, 0.26f}, White).At({0.8f, 2.15f, -1.92f}).Mirrored(Axis::X);
    m.Box({0.4f, 3.4f, 0.3f}, theme::Gold).At({0, 2, -2});
    // Repeating comes before mirroring: the slots at 0.65 and 1.15 are then reflected to -0.65 and
    // -1.15. In the opposite order the step of +0.5 would carry the left slot to -0.15, towards
    // the middle.
    m.Box({0.2f, 0.7f, 0.1f}, theme::Ink).At({0.65f, 1, -1.95f}).Repeated(2, {0.5f, 0, 0}).Mirrored(Axis::X);
    m.Sphere(0.8f, Red, 8).At({0, 4.6f, -0.3f});
    // The plume trails back, down and to one side, its last ball landing at (1.6, 4.5, 1.8). It is
    // deliberately not mirrored, unlike the slots.
    m.Sphere(0.85f, Red, 8).At({0.4f, 5.2f, 0.4f}).Repeated(3, {0.6f, -0.35f, 0.7f});
  };
  const auto tabard = [](MeshBuilder& m) {
    m.Box({1.9f, 3.4f, 2.15f}, theme::Neutral).On({0, 1.3f, 0});
    Belt(m, Brown);
    ShoulderPads(m, Silver);
  };
  const auto shield = [](MeshBuilder& m) {
    m.Extrude({{-1.2f, 1.4f}, {1.2f, 1.4f}, {1.2f, -0.3f}, {0, -1.6f}, {-1.2f, -0.3f}}, 0.3f, Red)
        .At({-0.3f, 0, -1.2f});
    // The shield is 0.3 thick around z -1.2, so its front face is at -1.35. Centring the star
    // there leaves half of its thickness showing.
    Star(m, 0.8f, 0.2f, theme::Gold).At({-0.3f, 0.2f, -1.35f});
  };
  return {"knight", &ILocalizedGame::Knight, helmet, {Silver, Slate, Silver, Slate, tabard}, shield};
}

ExclusiveSkin Soldier() {
  static constexpr Color Olive = Rgb(0x7a9a48), Moss = Rgb(0x4c6b35);
  const auto head = [](MeshBuilder& m) {
    PlainHead(m);
    m.Dome(2.85f, Olive).Scaled({1, 0.8f, 1}).At({0, 2.7f, 0});
    m.Cylinder(3.05f, 0.3f, Moss).At({0, 2.7f, 0});
    // At y 3.6 the flattened dome is about 2.6 in radius, which is where the star sits. The 25
    // degree turn tips its face upwards to follow the slope.
    Star(m, 0.65f, 0.3f, White).Turned({25, 0, 0}).At({0, 3.6f, -2.5f});
    m.Sphere(0.7f, Moss, 6).At({1.75f, 3.7f, -0.9f}).Around(3, Axis::Y);
    m.Box({0.2f, 2.6f, 0.4f}, Brown).On({2.02f, 0.1f, -0.6f}).Mirrored(Axis::X);
  };
  const auto gear = [](MeshBuilder& m) {
    Belt(m, Brown, Silver);
    m.BevelBox({0.9f, 0.9f, 0.4f}, 0.12f, Moss).At({0.7f, 3.7f, ChestZ}).Mirrored(Axis::X);
    m.BevelBox({3, 2.6f, 1.6f}, 0.35f, Tan).At({0, 3.4f, 1.7f});
    m.Rod({1.3f, 4, 2.3f}, {3.2f, 8.4f, 2.6f}, 0.09f, Night);
    // Same coordinates as the upper end of the rod above; move both together or the ball comes off
    // the aerial.
    m.Sphere(0.25f, Red, 6).At({3.2f, 8.4f, 2.6f});
  };
  // No held item is given here, so that last member takes its default, as it does for the other
  // skins that stop after the body.
  return {"soldier", &ILocalizedGame::Soldier, head, {Olive, Moss, Brown, build::Skin, gear}};
}

ExclusiveSkin Samurai() {
  const auto head = [](MeshBuilder& m) {
    PlainHead(m);
    m.BevelBox({4.4f, 1.7f, 4}, 0.6f, Red).On({0, 2.7f, 0});
    // Set back by 0.8 and 3.4 deep, the neck guard begins at z -0.9 and so leaves the face open.
    m.Box({6.4f, 2.2f, 3.4f}, Red.Darker(0.15f)).Tapered(0.68f).On({0, 0.9f, 0.8f});
    m.Box({6.45f, 0.25f, 3.45f}, theme::Gold).On({0, 0.8f, 0.8f});
    // Angles run anticlockwise from +x, so 165 to 375 passes through the bottom at 270 and leaves
    // the gap at the top. Both horns therefore end a little above the centre of the arc.
    m.Extrude(ArcOutline(2, 1.5f, 165, 375, 10), 0.25f, theme::Gold).At({0, 5.3f, -2.1f});
    Disc(m, 0.5f, 0.4f, theme::Gold).At({0, 3.4f, -2.1f});
  };
  const auto armour = [](MeshBuilder& m) {
    Skirt(m, Red, 1.3f);
    m.Box({3.05f, 0.5f, 2.2f}, Red).At({0, 3, 0}).Repeated(3, {0, 0.65f, 0});
    Belt(m, White);
    m.Box({1.7f, 0.3f, 1.7f}, Red).Turned({0, 0, -35}).At({2.3f, 4.5f, 0}).Mirrored(Axis::X);
    m.Rod({0.8f, 2.7f, -1.4f}, {3.8f, 1.2f, 1.2f}, 0.2f, Night);
  };
  return {"samurai", &ILocalizedGame::Samurai, head, {Night, Night, White, build::Skin, armour}};
}

ExclusiveSkin Spy() {
  static constexpr Color Coat = Rgb(0xd8b583);
  const auto head = [](MeshBuilder& m) {
    PlainHead(m);
    BackHair(m, Brown);
    Shades(m, theme::Ink);
    m.Cylinder(3.2f, 0.28f, Night).Turned({0, 0, 6}).At({0, 3.2f, 0});
    m.BevelBox({3.9f, 2, 3.6f}, 0.45f, Night).Tapered(0.8f).On({0, 3.1f, 0});
    // The band is slightly narrower than the base of the crown, 3.85 against 3.9, yet still shows:
    // the taper has already brought the crown down to about 3.76 at y 3.45. Placed lower, the band
    // would begin to sink in.
    m.Box({3.85f, 0.5f, 3.55f}, Silver).On({0, 3.45f, 0});
  };
  const auto coat = [](MeshBuilder& m) {
    Skirt(m, Coat, 1.6f);
    Tie(m, theme::Ink);
    Belt(m, Brown);
    m.Box({0.3f, 1.5f, 3}, Coat).Turned({0, 0, -35}).At({2, 5.1f, 0.2f}).Mirrored(Axis::X);
  };
  const auto briefcase = [](MeshBuilder& m) {
    m.BevelBox({2.4f, 1.6f, 0.7f}, 0.15f, Brown).At({-0.6f, -1.2f, -0.5f});
    m.Box({0.3f, 0.4f, 0.8f}, theme::Gold).At({-1.2f, -0.75f, -0.5f}).Repeated(2, {1.2f, 0, 0});
  };
  return {"spy", &ILocalizedGame::Spy, head, {Coat, Night, Night, Night, coat}, briefcase};
}

ExclusiveSkin Astronaut() {
  const auto helmet = [](MeshBuilder& m) {
    m.BevelBox({5.2f, 4.8f, 4.6f}, 1.25f, White).On({0, -0.1f, 0});
    m.BevelBox({4, 3, 1}, 0.45f, theme::Neutral).At({0, 2.2f, -2});
    // The group makes everything PlainHead draws behave as one object, so the face can be shrunk,
    // flattened to half its depth and brought forward into the visor.
    m.Group([](MeshBuilder& face) { PlainHead(face); }).Scaled({0.8f, 0.66f, 0.5f}).At({0, 1.05f, -1.7f});
    m.Cylinder(0.8f, 5.8f, Orange, 8).Turned({0, 0, 90}).At({0, 2.2f, 0});
    m.Rod({2.7f, 2.6f, 0}, {2.9f, 5.4f, 0}, 0.1f, Slate);
    m.Sphere(0.3f, Red, 6).At({2.9f, 5.5f, 0});
  };
  const auto suit = [](MeshBuilder& m) {
    Belt(m, Orange, Silver);
    m.BevelBox({1.9f, 1.1f, 0.5f}, 0.12f, Slate).At({0, 3.6f, ChestZ});
    m.Sphere(0.22f, Red, 6).At({-0.45f, 3.6f, -1.28f});
    m.Sphere(0.22f, theme::Go, 6).At({0.45f, 3.6f, -1.28f});
    m.BevelBox({3.8f, 3, 1.7f}, 0.4f, Silver).At({0, 3.3f, 1.8f});
  };
  const auto flag = [](MeshBuilder& m) {
    m.Rod({0, -1, -0.5f}, {-1.2f, 4.4f, -0.9f}, 0.1f, Slate);
    // The pole leans 1.2 sideways over a rise of 5.4, about 12.5 degrees, and the cloth is turned
    // by 12 to match.
    m.Box({1.9f, 1.3f, 0.12f}, theme::Neutral).Turned({0, 0, 12}).At({-2, 3.5f, -0.85f});
    Star(m, 0.45f, 0.22f, White).At({-2, 3.5f, -0.85f});
  };
  return {"astronaut", &ILocalizedGame::Astronaut, helmet, {White, White, Orange, Orange, suit}, flag};
}

ExclusiveSkin Superhero() {
  static constexpr Color Teal = Rgb(0x14b8a6);
  const auto head = [](MeshBuilder& m) {
    PlainHead(m);
    // Only the right half of the mask is outlined. Its edge from y 2.3 to 1.4 lies on x 0, so the
    // mirrored half meets it without a gap.
    m.Extrude({{0, 2.3f}, {2.7f, 3}, {1.7f, 1.2f}, {0, 1.4f}}, 0.3f, theme::Special)
        .At({0, 0, FaceZ})
        .Mirrored(Axis::X);
    // Shares its depth centre with the mask but is 0.4 thick against 0.3, so it stands 0.05 in
    // front. Equal thicknesses would put both faces in one plane and make them flicker.
    m.Box({0.7f, 0.5f, 0.4f}, White).At({0.9f, 1.9f, FaceZ}).Mirrored(Axis::X);
    BackHair(m, theme::Gold);
    m.BevelBox({4.3f, 1, 3.9f}, 0.35f, theme::Gold).On({0, 2.95f, 0});
    m.Cone(0.8f, 1.6f, theme::Gold, 4).Turned({0, 0, -22}).At({-0.9f, 4.4f, -0.8f}).Repeated(3, {1.1f, 0, 0});
  };
  const auto costume = [](MeshBuilder& m) {
    Cape(m, theme::Special);
    Belt(m, theme::Gold, White);
    Disc(m, 0.9f, 0.16f, White).At({0, 3.7f, ChestZ});
    Star(m, 0.8f, 0.3f, Orange).At({0, 3.7f, ChestZ});
  };
  return {
      "superhero", &ILocalizedGame::Superhero, head, {Teal, Teal, theme::Special, theme::Special, costume}};
}

ExclusiveSkin Vampire() {
  static constexpr Color Pale = Rgb(0xe4e2ff);
  const auto head = [](MeshBuilder& m) {
    PlainHead(m, Pale);
    BackHair(m, Night);
    m.BevelBox({4.3f, 0.9f, 3.9f}, 0.35f, Night).On({0, 3, 0});
    m.Extrude({{-1.3f, 3.3f}, {1.3f, 3.3f}, {0, 2.3f}}, 0.3f, Night).At({0, 0, FaceZ});
    m.Extrude({{0.18f, 0.95f}, {0.62f, 0.95f}, {0.4f, 0.15f}}, 0.3f, White)
        .At({0, 0, FaceZ})
        .Mirrored(Axis::X);
    m.Cone(0.45f, 1.3f, Pale, 4).Turned({0, 0, -55}).At({2.35f, 2.1f, -0.5f}).Mirrored(Axis::X);
  };
  const auto cloak = [](MeshBuilder& m) {
    Tie(m, Red);
    m.Extrude({{0, 4.4f}, {2, 4.4f}, {3.7f, 7.2f}, {0, 6}}, 0.3f, Red).At({0, 0, 2.1f}).Mirrored(Axis::X);
    // Half a cape with a scalloped hem. The first and last points have x 0, which closes the seam
    // when the half is mirrored.
    m.Extrude({{0, 4.7f}, {2, 4.7f}, {4.3f, 2.2f}, {3.1f, 2}, {2.8f, 0.8f}, {1.6f, 1.3f}, {0, 0.5f}}, 0.3f,
              {Red.Darker(0.3f), Red})
        .At({0, 0, 1.2f})
        .Mirrored(Axis::X);
  };
  return {"vampire", &ILocalizedGame::Vampire, head, {Night, Night, Night, Pale, cloak}};
}

ExclusiveSkin Monk() {
  const auto head = [](MeshBuilder& m) {
    Skull(m);
    // The range 180 to 360 keeps the lower half of a ring, giving closed, curved eyes in place of
    // a call to Eyes. The mouth below uses an inner radius of 0, so it becomes a filled half disc.
    m.Extrude(ArcOutline(0.5f, 0.3f, 180, 360), 0.16f, theme::Ink).At({0.9f, 2, FaceZ}).Mirrored(Axis::X);
    m.Extrude(ArcOutline(0.45f, 0, 180, 360), 0.16f, Rgb(0xb8404e)).At({0, 0.95f, FaceZ});
    m.Box({1.3f, 0.3f, 0.3f}, White).Turned({0, 0, -14}).At({1.15f, 2.5f, FaceZ}).Mirrored(Axis::X);
    m.BevelBox({0.6f, 1.5f, 0.8f}, 0.2f, build::Skin).At({2.15f, 1.5f, 0}).Mirrored(Axis::X);
    m.Cone(3.9f, 1.7f, {Tan, Rgb(0xf5d488)}).On({0, 3.2f, 0});
  };
  const auto robe = [](MeshBuilder& m) {
    Skirt(m, Orange, 1.9f);
    m.Box({0.9f, 3.2f, 2.15f}, Red).Turned({0, 0, -38}).At({0, 3.4f, 0});
    // Places seven beads, at 195, 220 and so on up to 345 degrees, evenly about the lowest point
    // at 270, which lands at (0, 3.4). The bound of 350 only has to lie between 345 and 370. The
    // radii differ, 1.15 across and 1.3 down, so the string hangs as an oval.
    for (float angle = 195; angle < 350; angle += 25) {
      m.Sphere(0.26f, Brown, 6)
          .At({1.15f * std::cos(Radians(angle)), 4.7f + 1.3f * std::sin(Radians(angle)), -1.2f});
    }
  };
  return {"monk", &ILocalizedGame::Monk, head, {Orange, build::Skin, Brown, build::Skin, robe}};
}

ExclusiveSkin Druid() {
  static constexpr Color Forest = Rgb(0x2f9a5a);
  const auto head = [](MeshBuilder& m) {
    Skull(m);
    Eyes(m);
    m.BevelBox({4.8f, 4.2f, 3.6f}, 0.8f, Forest).On({0, 0, 0.5f});
    m.Extrude({{-1.7f, 1.2f}, {1.7f, 1.2f}, {1.2f, -0.5f}, {0, -1.9f}, {-1.2f, -0.5f}}, 0.6f, White)
        .At({0, 0, FaceZ});
    m.BevelBox({0.7f, 0.6f, 0.7f}, 0.2f, Rose).At({0, 1.3f, -2.1f});
    // Grouping lets one mirror call reflect the whole antler. Both side tines start on the main
    // beam: at x 1.9, for instance, the beam has reached y 4.8.
    m.Group([](MeshBuilder& antler) {
       antler.Rod({1.2f, 3.8f, 0}, {3, 6.4f, 0}, 0.24f, Tan);
       antler.Rod({1.9f, 4.8f, 0}, {1.3f, 6.1f, 0}, 0.2f, Tan);
       antler.Rod({2.2f, 5.2f, 0}, {3.6f, 5.2f, 0}, 0.2f, Tan);
     }).Mirrored(Axis::X);
    m.Sphere(0.4f, theme::Go, 6).At({-1.5f, 3.5f, -1.6f}).Repeated(5, {0.75f, 0, 0});
  };
  const auto robe = [](MeshBuilder& m) {
    Skirt(m, {Forest.Darker(0.15f), Forest}, 2);
    Belt(m, Tan, theme::Go);
  };
  const auto staff = [](MeshBuilder& m) {
    m.Rod({0, -2.2f, -0.6f}, {-1.1f, 3.6f, -1}, 0.18f, Brown);
    // The orb is centred just beyond the end of the staff and its radius of 0.65 swallows the tip,
    // hiding the cut end.
    m.Sphere(0.65f, Rgb(0xb6ff6b), 8).At({-1.15f, 3.9f, -1});
  };
  return {"druid", &ILocalizedGame::Druid, head, {Forest, Brown, Brown, build::Skin, robe}, staff};
}

ExclusiveSkin Dj() {
  static constexpr Color Skin = Rgb(0xb9784e);
  const auto head = [](MeshBuilder& m) {
    PlainHead(m, Skin);
    Shades(m, theme::Pink);
    m.BevelBox({4.3f, 1.3f, 3.9f}, 0.45f, theme::Gold).On({0, 2.8f, 0});
    m.BevelBox({3.2f, 0.3f, 1.8f}, 0.12f, theme::Special).Turned({22, 0, 0}).At({0, 3.4f, -2.5f});
    m.Extrude(ArcOutline(2.95f, 2.5f, 0, 180, 8), 0.8f, White).At({0, 2, 0});
    // Each cup spans x 2 to 3.1 and so covers an open end of the headband, which comes down at 2.5
    // to 2.95 on either side.
    m.Cylinder(1.3f, 1.1f, theme::Diamond).Turned({0, 0, 90}).At({2.55f, 1.7f, 0}).Mirrored(Axis::X);
  };
  const auto chain = [](MeshBuilder& m) {
    m.Extrude(ArcOutline(1.1f, 0.85f, 180, 360), 0.3f, theme::Gold).At({0, 4.7f, ChestZ});
    // The chain reaches down to 4.7 - 1.1 = 3.6 and the medallion up to 3.3 + 0.5 = 3.8, so they
    // overlap and the medallion appears to hang from it.
    Disc(m, 0.5f, 0.35f, theme::Gold).At({0, 3.3f, ChestZ});
  };
  const auto record = [](MeshBuilder& m) {
    Disc(m, 1.35f, 0.15f, Night).At({-0.8f, 0.1f, -0.8f});
    Disc(m, 0.5f, 0.25f, Red).At({-0.8f, 0.1f, -0.8f});
  };
  return {"dj", &ILocalizedGame::Dj, head, {theme::Special, Night, theme::Go, Skin, chain}, record};
}

ExclusiveSkin MetalMan() {
  const auto head = [](MeshBuilder& m) {
    m.BevelBox({4.4f, 3.5f, 3.6f}, 0.2f, {Slate, Silver}).On({0, 0.1f, 0});
    Disc(m, 0.75f, 0.3f, Night).At({1, 2.25f, FaceZ}).Mirrored(Axis::X);
    Disc(m, 0.5f, 0.45f, theme::Diamond).At({1, 2.25f, FaceZ}).Mirrored(Axis::X);
    m.Box({2.6f, 0.75f, 0.2f}, Night).At({0, 0.85f, FaceZ});
    // Five teeth centred from -0.96 to 0.96. The step of 0.48 exceeds their width of 0.38, and the
    // dark mouth shows through the gaps of 0.1.
    m.Box({0.38f, 0.5f, 0.3f}, White).At({-0.96f, 0.85f, FaceZ}).Repeated(5, {0.48f, 0, 0});
    m.Cylinder(0.7f, 5.6f, Orange, 6).Turned({0, 0, 90}).At({0, 1.9f, 0});
    // The coils end at y 4.8, inside the ball that starts at 4.75. A different count or step means
    // moving the ball too.
    m.Torus(0.35f, 0.12f, Slate, 8).At({0, 3.75f, 0}).Repeated(4, {0, 0.35f, 0});
    m.Sphere(0.55f, Red, 8).At({0, 5.3f, 0});
  };
  const auto works = [](MeshBuilder& m) {
    m.BevelBox({1.5f, 1.2f, 1.7f}, 0.15f, Slate).At({2.05f, 4.3f, 0}).Mirrored(Axis::X);
    m.Extrude(StarOutline(0.95f, 0.68f, 8), 0.3f, theme::Gold).At({0, 3.5f, ChestZ});
    Disc(m, 0.3f, 0.4f, Night).At({0, 3.5f, ChestZ});
    m.Rod({0, 3.4f, 1}, {0, 3.4f, 2.4f}, 0.2f, theme::Gold);
    // A loop reaches 0.55 + 0.18 = 0.73 from its centre at 0.65, just past the middle, so the two
    // halves of the key join on the shaft.
    m.Torus(0.55f, 0.18f, theme::Gold, 8).Turned({90, 0, 0}).At({0.65f, 3.4f, 2.4f}).Mirrored(Axis::X);
  };
  return {"metal man", &ILocalizedGame::MetalMan, head, {Silver, Slate, Orange, Orange, works}};
}

ExclusiveSkin WingsMan() {
  const auto head = [](MeshBuilder& m) {
    PlainHead(m);
    m.BevelBox({4.4f, 1.5f, 4}, 0.55f, Brown).On({0, 2.6f, 0});
    m.BevelBox({4.5f, 2.6f, 2.4f}, 0.3f, Brown).On({0, 0.5f, 0.8f});
    Disc(m, 0.75f, 0.5f, theme::Gold).At({0.85f, 3.3f, -2}).Mirrored(Axis::X);
    Disc(m, 0.52f, 0.62f, theme::Diamond).At({0.85f, 3.3f, -2}).Mirrored(Axis::X);
  };
  const auto wings = [](MeshBuilder& m) {
    Belt(m, Brown);
    m.BevelBox({3.3f, 0.6f, 2.5f}, 0.2f, Red).At({0, 4.5f, 0});
    m.Box({0.7f, 1.5f, 0.2f}, Red).Turned({0, 0, 12}).At({0.7f, 3.7f, -1.15f});
    // Fans five feathers out from the shoulder, top to bottom: the half-length falls from 2.7 to
    // 1.5, the angle from 42 to -34 degrees, and the shade darkens slightly at each step.
    for (float feather = 0; feather < 5; ++feather) {
      const float length = 2.7f - 0.3f * feather;
      m.Sphere(1, White.Darker(0.03f * feather), 8)
          .Scaled({length, 0.6f, 0.3f})
          .At({length, 0, 0})
          .Turned({0, 0, 42 - 19 * feather})
          .At({0.8f, 3.8f, 1.5f})
          .Mirrored(Axis::X);
    }
  };
  return {"wings man", &ILocalizedGame::WingsMan, head, {theme::Diamond, White, Brown, build::Skin, wings}};
}

ExclusiveSkin Pirate() {
  const auto head = [](MeshBuilder& m) {
    PlainHead(m);
    BackHair(m, Orange);
    Disc(m, 0.68f, 0.3f, Night).At({0.85f, 1.8f, FaceZ});
    // The strap slopes down towards +x, the side that has the patch, and crosses the upper part of
    // it.
    m.Box({4.1f, 0.18f, 3.72f}, Night).Turned({0, 0, -12}).At({0, 2.3f, 0});
    m.BevelBox({4.2f, 0.9f, 2.2f}, 0.3f, Orange).At({0, 0.05f, -0.95f});
    // This outline is extruded 4 deep about z 0, so its front is at z -2. The emblem further down
    // is centred on that face and has to move if the depth changes.
    m.Extrude(
        {{-3.6f, 3}, {3.6f, 3}, {3.5f, 4}, {2, 4.4f}, {1.1f, 5.6f}, {-1.1f, 5.6f}, {-2, 4.4f}, {-3.5f, 4}}, 4,
        Night);
    m.Box({7.3f, 0.25f, 4.1f}, theme::Gold).At({0, 3.05f, 0});
    Disc(m, 0.55f, 0.2f, White).At({0, 4.7f, -2});
    m.Box({0.2f, 0.25f, 0.3f}, Night).At({0.22f, 4.7f, -2}).Mirrored(Axis::X);
    // Mirroring a tilted bar centred on x 0 yields its opposite tilt in the same place, and the
    // pair forms a cross.
    m.Box({1.8f, 0.22f, 0.2f}, White).Turned({0, 0, 22}).At({0, 3.8f, -2}).Mirrored(Axis::X);
  };
  const auto coat = [](MeshBuilder& m) {
    m.Box({1.3f, 2.4f, 0.14f}, White).At({0, 3.5f, ChestZ});
    m.Box({1.3f, 0.25f, 0.2f}, theme::Neutral).At({0, 3, ChestZ}).Repeated(3, {0, 0.55f, 0});
    Skirt(m, Red, 1);
    Belt(m, Night);
  };
  const auto cutlass = [](MeshBuilder& m) {
    m.Extrude({{0, 0.3f}, {-0.5f, 0}, {-2, 1.4f}, {-2.2f, 3}, {-1.3f, 1.7f}}, 0.2f, Silver).At({0, 0, -0.7f});
    m.Sphere(0.5f, theme::Gold, 8).At({-0.15f, 0.1f, -0.6f});
  };
  return {"pirate", &ILocalizedGame::Pirate, head, {Red, Night, Brown, build::Skin, coat}, cutlass};
}

ExclusiveSkin Policeman() {
  static constexpr Color Navy = Rgb(0x2f4fae);
  const auto head = [](MeshBuilder& m) {
    PlainHead(m);
    BackHair(m, Brown);
    m.BevelBox({1.1f, 0.42f, 0.4f}, 0.15f, Brown)
        .Turned({0, 0, -12})
        .At({0.5f, 1.05f, FaceZ})
        .Mirrored(Axis::X);
    m.BevelBox({4.3f, 0.8f, 3.9f}, 0.2f, White).On({0, 2.8f, 0});
    // One box makes a check on both the front and the back: at 4 deep it passes through the 3.9
    // deep band and shows 0.05 at either end. The four run from -1.6 to about 1.6.
    m.Box({0.55f, 0.45f, 4}, Navy).At({-1.6f, 3.2f, 0}).Repeated(4, {1.07f, 0, 0});
    m.Cylinder(2.4f, 1.1f, Navy, 8).Tapered(1.3f).On({0, 3.55f, 0});
    m.BevelBox({3.6f, 0.3f, 1.4f}, 0.12f, Night).At({0, 2.85f, -2.3f});
    Star(m, 0.6f, 0.4f, theme::Gold).At({0, 4.1f, -2.7f});
    m.Dome(0.8f, Red, 8).Scaled({1, 1.4f, 1}).At({0, 4.6f, 0});
  };
  const auto uniform = [](MeshBuilder& m) {
    Tie(m, Night);
    Belt(m, Night, Silver);
    Star(m, 0.4f, 0.25f, theme::Gold).At({0.95f, 3.7f, ChestZ});
  };
  const auto paddle = [](MeshBuilder& m) {
    m.Rod({0, -0.3f, -0.5f}, {-1, 1.6f, -0.9f}, 0.15f, Night);
    Disc(m, 0.95f, 0.2f, Red).At({-1.3f, 2.2f, -1});
    // Thicker than the disc it shares a centre with, 0.3 against 0.2, so the bar shows on both
    // faces of the paddle.
    m.Box({1.3f, 0.35f, 0.3f}, White).At({-1.3f, 2.2f, -1});
  };
  return {
      "policeman", &ILocalizedGame::Policeman, head, {theme::Neutral, Navy, Night, White, uniform}, paddle};
}

}  // namespace

const std::vector<ExclusiveSkin>& ExclusiveSkins() {
  // The factories run on the first call only, and the vector keeps the order written here. A new
  // skin needs its factory listed in this place to be reachable.
  static const std::vector<ExclusiveSkin> skins{Tavrin(),    Knight(),    Soldier(),  Samurai(), Spy(),
                                                Astronaut(), Superhero(), Vampire(),  Monk(),    Druid(),
                                                Dj(),        MetalMan(),  WingsMan(), Pirate(),  Policeman()};
  return skins;
}

}  // namespace dorvane::content
