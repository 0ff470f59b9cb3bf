/*
 * Defines the looks that a blade can wear. Each skin function returns a name and three mesh
 * recipes, in the order tip, piece and hilt, and BladeSkins gathers them in one list. The recipes
 * keep to shared heights: a tip hangs from y = 0 to about -4, a piece fills about 0 to 2, and a
 * hilt has its standing surface at about y = 0. A new skin has to keep to them to be
 * interchangeable with the rest.
 */
#include "content/models/blades.h"
#include "content/wardrobe/trimmings.h"

namespace dorvane::content {
namespace {

using namespace trimmings;

constexpr Color Steel = Rgb(0xf2f8ff);
/// The middle of a guard, and of a piece.
constexpr Vec3 Guard{0, -2.5f, 0}, Middle{0, 1, 0};

/// From the guard up to the pommel on which the hero stands.
void Grip(MeshBuilder& m, Color grip, Color pommel) {
  // The grip spans y = -2 to -0.4. Its foot sinks into the guard and its head into the pommel,
  // which spans -0.6 to 0, so no gap shows at either joint.
  m.Cylinder(0.6f, 1.6f, grip, 8).At({0, -1.2f, 0});
  m.Cylinder(1.5f, 0.6f, pommel, 10).At({0, -0.3f, 0});
}

/// A cone from y = 0 down.
MeshBuilder::Part& Spike(MeshBuilder& m, float radius, float length, Paint paint, int sides) {
  // A cone is built around its middle with its point up: the half turn puts the point down, and
  // the shift by half the length brings the base to y = 0. The part is returned so that a caller
  // can place it further.
  return m.Cone(radius, length, paint, sides).Turned({180, 0, 0}).At({0, -length / 2, 0});
}

BladeSkin Sword() {
  return {"sword",
          [](MeshBuilder& m) {
            // Starts 2.4 wide and 0.6 deep, the measures of the piece below, so that the two meet
            // flush.
            m.Extrude({{-1.2f, 0}, {1.2f, 0}, {1.2f, -0.8f}, {0, -4}, {-1.2f, -0.8f}}, 0.6f, Steel);
          },
          [](MeshBuilder& m) {
            m.Box({2.4f, 2, 0.6f}, {Steel, Steel.Darker(0.05f)}).At(Middle);
            // Deeper than the blade, 0.8 against 0.6, so the strip stands out on both sides.
            // Surfaces in one plane would flicker.
            m.Box({0.6f, 2, 0.8f}, Rgb(0xb4ccf5)).At(Middle);
          },
          [](MeshBuilder& m) {
            m.BevelBox({6.4f, 1.3f, 1.8f}, 0.35f, theme::Gold).At(Guard);
            m.Sphere(0.55f, theme::Stop, 8).At({0, -2.5f, -0.8f}).Mirrored(Axis::Z);
            Grip(m, Rgb(0x8a5532), theme::Gold);
          }};
}

BladeSkin Katana() {
  return {"katana",
          [](MeshBuilder& m) {
            m.Extrude({{-0.8f, 0}, {0.8f, 0}, {0.7f, -1.6f}, {0.1f, -3.1f}, {-0.8f, -4}}, 0.5f, Steel);
          },
          [](MeshBuilder& m) {
            m.Box({1.6f, 2, 0.5f}, Steel).At(Middle);
            // The wavy edge leaves and returns at x = -0.2, so the pattern runs on where one piece
            // meets the next.
            m.Extrude({{-0.85f, 0}, {-0.2f, 0}, {0.15f, 1}, {-0.2f, 2}, {-0.85f, 2}}, 0.6f, Slate);
          },
          [](MeshBuilder& m) {
            m.Cylinder(2, 0.6f, Night).At({0, -2.2f, 0});
            m.Box({1.9f, 0.8f, 0.9f}, theme::Gold).At({0, -2.8f, 0});
            Grip(m, Red, Night);
            // Its root lies at x = 0.5, inside the grip's radius of 0.6, so the cloth looks tied
            // on.
            m.Extrude({{0, 0}, {2.6f, -0.3f}, {2.2f, -0.9f}, {3, -1.5f}}, 0.2f, Red).At({0.5f, -0.7f, 0});
          }};
}

BladeSkin Pencil() {
  return {"pencil",
          [](MeshBuilder& m) {
            Spike(m, 1.3f, 4, Rgb(0xffddb0), 6);
            // Moves the dark cone on from where Spike put it, to y = -2.55 down to -4.05, just
            // past the pale one's point. There the pale cone's radius is 1.3 * 1.45 / 4 = 0.47, so
            // a radius of 0.55 covers it.
            Spike(m, 0.55f, 1.5f, Night, 6).At({0, -2.55f, 0});
          },
          [](MeshBuilder& m) {
            m.Cylinder(1.3f, 2, theme::Gold, 6).At(Middle);
            // 2.65 deep where the barrel is at most 2.6 across, so the stripe shows on the front
            // and the back.
            m.Box({0.4f, 2, 2.65f}, Orange).At(Middle);
          },
          [](MeshBuilder& m) {
            m.Cylinder(1.45f, 1.5f, Silver).At(Guard);
            m.Torus(1.42f, 0.14f, Slate).At({0, -2.9f, 0}).Repeated(2, {0, 0.8f, 0});
            m.Cylinder(1.35f, 1.8f, Rose).At({0, -0.9f, 0});
          }};
}

BladeSkin Saw() {
  return {"saw",
          [](MeshBuilder& m) {
            m.Extrude({{-1.4f, 0},
                       {1, 0},
                       {1.9f, -1},
                       {0.9f, -1.2f},
                       {1.4f, -2.4f},
                       {0.3f, -2.6f},
                       {0, -4},
                       {-1.4f, -3.4f}},
                      0.4f, Silver);
          },
          [](MeshBuilder& m) {
            m.Box({2.4f, 2, 0.4f}, Silver).At({-0.2f, 1, 0});
            // A tooth is 1 high, so two of them fill the piece and the row carries on without a
            // gap into the next.
            m.Extrude({{1, 0}, {1.9f, 0}, {1, 1}}, 0.4f, Steel).Repeated(2, {0, 1, 0});
            m.Box({0.4f, 2, 0.6f}, Slate).At({-1.3f, 1, 0});
          },
          [](MeshBuilder& m) {
            m.BevelBox({4.2f, 1.4f, 1.2f}, 0.3f, Red).At(Guard);
            m.BevelBox({0.9f, 2.2f, 1.2f}, 0.25f, Red).At({1.6f, -1.3f, 0}).Mirrored(Axis::X);
            m.BevelBox({4.2f, 0.8f, 1.6f}, 0.3f, Night).At({0, -0.4f, 0});
            Disc(m, 0.28f, 1.4f, theme::Gold).At({0.9f, -2.5f, 0}).Mirrored(Axis::X);
          }};
}

BladeSkin Carrot() {
  return {"carrot", [](MeshBuilder& m) { Spike(m, 1.25f, 4, Orange, 8); },
          [](MeshBuilder& m) {
            // Points of a lathe are radius and height, from the bottom up. The radius is 1.2 at
            // both ends, so the segments bulge but still fit each other, and nearly match the
            // tip's 1.25.
            m.Lathe({{1.2f, 0}, {1.45f, 0.5f}, {1.45f, 1.6f}, {1.2f, 2}},
                    {Orange.Darker(0.08f), Orange.Lighter(0.1f)}, 8);
          },
          [](MeshBuilder& m) {
            m.Sphere(1.7f, Orange, 8).Scaled({1, 0.65f, 1}).At(Guard);
            // The order of the steps matters: the sphere is stretched into a leaf, tilted, moved
            // outwards and only then copied around the y axis. Stretched after the tilt, the leaf
            // would be skewed.
            m.Sphere(0.7f, {Leaf, theme::Go}, 6)
                .Scaled({2.4f, 0.6f, 1})
                .Turned({0, 0, 25})
                .At({1.7f, -1.2f, 0})
                .Around(5, Axis::Y);
            Grip(m, Leaf, theme::Go);
          }};
}

BladeSkin Flame() {
  return {"flame",
          [](MeshBuilder& m) {
            m.Extrude({{-1.1f, 0}, {1.1f, 0}, {1.6f, -1.2f}, {0.4f, -2.6f}, {0.5f, -4}, {-1.3f, -2}}, 0.6f,
                      {theme::Gold, Orange});
          },
          [](MeshBuilder& m) {
            // The tongues leave the left and right sides at different heights, but the outline is
            // 2.2 wide at both y = 0 and y = 2, like the top of the tip, so the flame has no step.
            m.Extrude({{-1.1f, 0},
                       {1.1f, 0},
                       {2, 1.5f},
                       {1.1f, 1.1f},
                       {1.1f, 2},
                       {-1.1f, 2},
                       {-2, 2.2f},
                       {-1.1f, 0.7f}},
                      0.6f, {Orange, Red});
            m.Extrude({{-0.4f, 0}, {0.4f, 0}, {0.8f, 1}, {0.4f, 2}, {-0.4f, 2}, {0, 1}}, 0.8f, theme::Gold);
          },
          [](MeshBuilder& m) {
            // Draws only the right half, from x = 0 outwards; the mirrored copy closes the shape.
            m.Extrude({{0, -3.3f}, {2.4f, -3.1f}, {3.8f, -0.8f}, {2, -1.9f}, {0, -1.7f}}, 1.4f, Night)
                .Mirrored(Axis::X);
            m.Sphere(0.9f, theme::Gold, 8).At(Guard);
            Grip(m, Red, Night);
          }};
}

BladeSkin CandyCane() {
  return {
      "candy cane",
      [](MeshBuilder& m) {
        Spike(m, 1, 4, {White, Red}, 10);
      },
      [](MeshBuilder& m) {
        m.Cylinder(1, 2, White, 10).At(Middle);
        // A radius of 1.12 against the cane's 1 lets the tilted band stand out all the way round.
        m.Cylinder(1.12f, 0.8f, Red, 10).Turned({0, 0, 20}).At(Middle);
      },
      [](MeshBuilder& m) {
        m.Extrude({{0, 0}, {3, 1.2f}, {2.6f, 0}, {3, -1.2f}}, 1.3f, theme::Go).At(Guard).Mirrored(Axis::X);
        m.Sphere(1.25f, theme::Gold, 8).At(Guard);
        Grip(m, White, Red);
      }};
}

BladeSkin FishBone() {
  return {"fish bone",
          [](MeshBuilder& m) {
            m.Extrude({{-2, 0}, {2, 0}, {1.7f, -2}, {0.5f, -3.8f}, {0.1f, -2.8f}, {-0.4f, -4}, {-1.7f, -2}},
                      1, Rgb(0x6fd0e8));
            // The eye is built in layers, each deeper than the one below: body 1, white 1.15,
            // pupil 1.3. This way it shows on both sides of the head.
            Disc(m, 0.6f, 1.15f, White).At({-0.6f, -1.3f, 0});
            Disc(m, 0.3f, 1.3f, theme::Ink).At({-0.6f, -1.4f, 0});
          },
          [](MeshBuilder& m) {
            m.BevelBox({0.9f, 2, 0.9f}, 0.2f, Cream).At(Middle);
            m.Extrude({{0.3f, 0.4f}, {1.5f, 0.8f}, {2.1f, 1.9f}, {1.2f, 1.3f}, {0.3f, 1.1f}}, 0.5f, White)
                .Mirrored(Axis::X);
          },
          [](MeshBuilder& m) {
            m.Extrude({{-0.7f, -3.2f}, {0.7f, -3.2f}, {3, 0.3f}, {1.3f, 0}, {-1.3f, 0}, {-3, 0.3f}}, 1.2f,
                      {Rgb(0x6fd0e8), theme::Neutral});
          }};
}

BladeSkin Cactus() {
  return {"cactus",
          [](MeshBuilder& m) {
            m.Lathe({{0.5f, -3}, {1.2f, -2}, {1.2f, 0}}, Leaf, 8);
            m.Sphere(0.55f, theme::Pink, 6).At({0.6f, -3.3f, 0}).Around(5, Axis::Y);
            // The middle of the flower is the lowest point: -3.55 - 0.45 = -4, the same reach as
            // the other tips.
            m.Sphere(0.45f, theme::Gold, 6).At({0, -3.55f, 0});
          },
          [](MeshBuilder& m) {
            m.Cylinder(1.2f, 2, Leaf, 8).At(Middle);
            // The turn lays the thorn along x, where it spans 1.05 to 2.15. Its base is thus sunk
            // into the body, whose flat sides lie 1.2 * cos(22.5) = 1.11 from the axis.
            m.Cone(0.22f, 1.1f, Cream, 4).Turned({0, 0, -90}).At({1.6f, 0.5f, 0}).Around(4, Axis::Y);
            // The second row is turned by 45 degrees to stand between the thorns of the first. It
            // keeps their distance from the axis, as 1.13 * sqrt(2) = 1.6.
            m.Cone(0.22f, 1.1f, Cream, 4).Turned({0, 45, -90}).At({1.13f, 1.5f, -1.13f}).Around(4, Axis::Y);
          },
          [](MeshBuilder& m) {
            // `On` sets the foot of the pot, not its middle: from y = -2.4 its height of 2.4
            // reaches exactly 0. The rim is at the lower end, where the cactus grows out.
            m.Cylinder(2, 2.4f, Rgb(0xe0764a)).Tapered(0.72f).On({0, -2.4f, 0});
            m.Cylinder(2.3f, 0.9f, Rgb(0xf09060)).At({0, -2.7f, 0});
          }};
}

BladeSkin Kebab() {
  return {"kebab",
          [](MeshBuilder& m) {
            m.Lathe({{0.02f, -4}, {0.35f, -2}, {0.35f, 0}}, Silver, 6);
          },
          [](MeshBuilder& m) {
            // The layers overlap so that they hold together without a core: the ball ends at y =
            // 1.15 and the slab above it begins at about 1. The ball also dips to -0.15, into
            // whatever lies beneath.
            m.Sphere(1.3f, Red, 8).Scaled({1, 0.5f, 1}).At({0, 0.5f, 0});
            m.BevelBox({2.6f, 0.6f, 2.2f}, 0.2f, Brown.Lighter(0.15f)).Turned({0, 25, 6}).At({0, 1.3f, 0});
            m.Cylinder(1.6f, 0.25f, theme::Go, 7).Turned({0, 0, -7}).At({0, 1.8f, 0});
          },
          [](MeshBuilder& m) {
            m.Box({3, 1.3f, 2.6f}, theme::Gold).At(Guard);
            m.Torus(0.8f, 0.28f, Silver, 10).Turned({90, 0, 0}).At({0, -1.1f, 0});
            m.Cylinder(1.9f, 0.35f, White).At({0, -0.18f, 0});
          }};
}

BladeSkin Lightning() {
  // Static, so that the lambdas can use it without a capture and it still exists when they run,
  // after this function has returned.
  static constexpr Color Spark = Rgb(0xffe83c);
  return {"lightning",
          [](MeshBuilder& m) {
            m.Extrude(
                {{-1.6f, 0}, {0.5f, 0}, {0, -1.2f}, {1.5f, -1.2f}, {-0.6f, -4}, {-0.4f, -2.2f}, {-2, -2.2f}},
                0.7f, Spark);
          },
          [](MeshBuilder& m) {
            // Leans on purpose: it runs from x = -1.7 to 0.5 at the bottom and from -0.4 to 1.9 at
            // the top. Stacked pieces therefore jump back at each joint, which draws the zigzag.
            m.Extrude({{-1.7f, 0}, {0.5f, 0}, {1.9f, 2}, {-0.4f, 2}}, 0.7f, {Spark, White});
          },
          [](MeshBuilder& m) {
            m.Sphere(1.5f, {Slate, Silver}, 8).At({0, -2, 0});
            m.Sphere(1.15f, {Slate, Silver}, 8).At({1.7f, -2.4f, 0}).Mirrored(Axis::X);
            m.Sphere(0.8f, {Slate, Silver}, 8).At({3, -2.6f, 0}).Mirrored(Axis::X);
            m.Cylinder(1.4f, 0.6f, White, 10).At({0, -0.3f, 0});
          }};
}

BladeSkin Icicle() {
  static constexpr Color Ice = Rgb(0xb9f0ff);
  return {"icicle",
          [](MeshBuilder& m) {
            Spike(m, 1.2f, 4, {White, theme::Diamond}, 5);
          },
          [](MeshBuilder& m) {
            m.Cylinder(1, 2, {theme::Diamond, Ice}, 5).Tapered(1.45f).At(Middle);
            m.Cone(0.45f, 1.6f, Ice, 4).Turned({0, 0, -150}).At({1.5f, 1.1f, 0}).Around(3, Axis::Y);
          },
          [](MeshBuilder& m) {
            m.Extrude(StarOutline(2.2f, 1.1f, 6), 2.2f, White).Scaled({1.6f, 1, 1}).At(Guard);
            // 2.5 deep against the star's 2.2, so the disc shows on both of its faces.
            Disc(m, 0.75f, 2.5f, theme::Neutral).At(Guard);
            Grip(m, theme::Neutral, Ice);
          }};
}

BladeSkin Chainsaw() {
  return {"chainsaw",
          [](MeshBuilder& m) {
            m.Box({2.6f, 2.2f, 0.7f}, Silver).At({0, -1.1f, 0});
            // The toothed wheel reaches y = -2.1 - 1.9 = -4. The disc that follows has a radius of
            // 1.3, half the bar's width, and so rounds off the bar's end.
            m.Extrude(StarOutline(1.9f, 1.35f, 10), 0.4f, Night).At({0, -2.1f, 0});
            Disc(m, 1.3f, 0.72f, Silver).At({0, -2.1f, 0});
          },
          [](MeshBuilder& m) {
            m.Box({2.6f, 2, 0.7f}, Silver).At(Middle);
            m.Extrude({{1.3f, 0}, {2, 0.2f}, {1.5f, 1}, {1.3f, 1}}, 0.4f, Night)
                .Repeated(2, {0, 1, 0})
                .Mirrored(Axis::X);
            Disc(m, 0.35f, 0.85f, Orange).At(Middle);
          },
          [](MeshBuilder& m) {
            // The body spans y = -3.4 to 0 and takes the place of guard, grip and pommel, so Grip
            // is not called.
            m.BevelBox({4.6f, 3.4f, 2.6f}, 0.5f, Orange).At({0, -1.7f, 0});
            m.Box({2.4f, 0.28f, 2.7f}, Night).At({0, -2.3f, 0}).Repeated(3, {0, 0.6f, 0});
            m.Torus(1.1f, 0.28f, Night, 8).Turned({90, 0, 0}).At({-2.5f, -1.7f, 0});
          }};
}

BladeSkin Rainbow() {
  return {"rainbow",
          [](MeshBuilder& m) {
            // Turned upside down to point one ray downwards: from y = -1.6 a radius of 2.4 reaches
            // -4.
            Star(m, 2.4f, 1, theme::Gold).Turned({0, 0, 180}).At({0, -1.6f, 0});
            m.Box({3, 0.9f, 0.6f}, White).At({0, -0.45f, 0});
          },
          [](MeshBuilder& m) {
            float x = -1.2f;
            for (const Color stripe : {theme::Stop, theme::Gold, theme::Go, theme::Diamond, theme::Special}) {
              // `exchange` hands out the old x and moves on by a stripe's width. The middles run
              // from -1.2 to 1.2, so the five stripes cover -1.5 to 1.5, as wide as the white box
              // of the tip.
              m.Box({0.6f, 2, 0.6f}, stripe).At({std::exchange(x, x + 0.6f), 1, 0});
            }
          },
          [](MeshBuilder& m) {
            m.BevelBox({3.6f, 1.4f, 1.5f}, 0.4f, theme::Pink).At(Guard);
            m.Sphere(1, White, 8)
                .Scaled({1.6f, 0.5f, 0.35f})
                .Turned({0, 0, 30})
                .At({2.8f, -1.5f, 0})
                .Repeated(2, {-0.1f, -0.8f, 0})
                .Mirrored(Axis::X);
            Grip(m, White, theme::Pink);
          }};
}

BladeSkin Dragon() {
  static constexpr Color Scales = Rgb(0x8a4df0);
  return {
      "dragon",
      [](MeshBuilder& m) {
        m.Extrude(
            {{-0.9f, 0}, {0.9f, 0}, {0.6f, -1.3f}, {2.1f, -0.9f}, {0, -4}, {-2.1f, -0.9f}, {-0.6f, -1.3f}},
            0.8f, {theme::Gold, Orange});
      },
      [](MeshBuilder& m) {
        m.Cylinder(0.95f, 2, {Scales.Darker(0.15f), Scales.Lighter(0.2f)}, 6).Tapered(1.4f).At(Middle);
        m.Extrude({{1, 1.9f}, {2.2f, 0.3f}, {0.8f, 0.7f}}, 0.3f, theme::Gold).Mirrored(Axis::X);
      },
      [](MeshBuilder& m) {
        m.BevelBox({3.2f, 3.2f, 2.8f}, 0.5f, Scales).At({0, -1.6f, 0});
        // The face looks towards negative z: the snout begins at z = -1, inside the head whose
        // front is at -1.4, and the eyes also break through that side only.
        m.BevelBox({2.2f, 1.2f, 1.4f}, 0.3f, Scales.Lighter(0.3f)).At({0, -2.4f, -1.7f});
        m.Sphere(0.45f, theme::Gold, 6).At({0.8f, -1.1f, -1.35f}).Mirrored(Axis::X);
        // The wing's root edge at x = 1.4 lies inside the head's half width of 1.6, so neither
        // wing floats free.
        m.Extrude({{1.4f, -1.6f},
                   {3, 0.4f},
                   {4.8f, -1.8f},
                   {3.6f, -1.6f},
                   {3.2f, -2.8f},
                   {2.4f, -2.1f},
                   {1.4f, -2.8f}},
                  0.3f, theme::Pink)
            .Mirrored(Axis::X);
      }};
}

}  // namespace

const std::vector<BladeSkin>& BladeSkins() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. A skin function that is not named here is not offered.
  static const std::vector<BladeSkin> skins{Sword(),     Katana(),    Pencil(),   Saw(),     Carrot(),
                                            Flame(),     CandyCane(), FishBone(), Cactus(),  Kebab(),
                                            Lightning(), Icicle(),    Chainsaw(), Rainbow(), Dragon()};
  return skins;
}

}  // namespace dorvane::content
