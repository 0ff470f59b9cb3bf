/*
 * Checks from a table of cases that Holds accepts a box's bounds when they lie wholly within a
 * zone, and that a box so held also overlaps the zone.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ShapeTest, ABoxHoldsOnlyWhatItOverlapsAndNeverWhatPokesOut) {
  struct Case {
    const char* name;
    Shape zone;
    /// Placed anywhere within its bounds, it must overlap the zone wherever the zone holds them.
    Shape cube;
    bool held;
  };
  const Quat flat{1, 0, 0, 0};
  const Quat turned = glm::angleAxis(glm::radians(45.0f), axis::Forward);
  const Quat tumbled = glm::angleAxis(glm::radians(30.0f), glm::normalize(Vec3{1, 2, 3}));
  // Centre -15 and half height 15 put the top face at y = 0. A cube of half size 0.25 at y = -0.25
  // just touches it and is held; at -0.249 it reaches 0.001 and is not.
  const Shape zone{{{0, -15, 0}, flat}, {4000, 15, 200}, 0};
  const Shape turnedZone{{{5, 5, 0}, turned}, Vec3{3}, 0};
  const Shape sphere{{{0, 0, 0}, flat}, Vec3{0}, 10};
  const Vec3 half{0.25f};
  const Case cases[] = {
      {"deep in a wide zone", zone, {{{300, -10, 5}, tumbled}, half, 0}, true},
      {"grazing the zone's face from within", zone, {{{0, -0.25f, 0}, flat}, half, 0}, true},
      {"poking out of the face by a hair", zone, {{{0, -0.249f, 0}, flat}, half, 0}, false},
      {"grazing the face from without", zone, {{{0, 0.25f, 0}, flat}, half, 0}, false},
      {"tumbled just under the face, a corner out", zone, {{{0, -0.26f, 0}, tumbled}, half, 0}, false},
      {"at the centre of a turned zone", turnedZone, {{{5, 5, 0}, tumbled}, Vec3{1}, 0}, true},
      {"in a turned zone's bounds beside its corner", turnedZone, {{{8.5f, 8.5f, 0}, flat}, half, 0}, false},
      {"leaving a turned zone by its corner", turnedZone, {{{5 + 4.2f, 5, 0}, flat}, half, 0}, false},
      {"at the centre of a sphere", sphere, {{{0, 0, 0}, flat}, half, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.zone.Holds(c.cube.Bounds()), c.held);
    // Checked one way only, since a cube that is not held may still overlap, as the one at the
    // sphere's centre does.
    if (c.held) {
      EXPECT_TRUE(c.cube.Overlaps(c.zone));
    }
  }
}

}  // namespace
}  // namespace engine
