// The primitives of `MeshBuilder`.

#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

constexpr std::array<Vec2, 4> SquareCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// The point with `along` on `axis` and `across` on the two axes that follow it.
Vec3 OnAxes(int axis, float along, Vec2 across) {
  // The axes follow in a cycle, x to y to z to x: axis 1 with 5 along and (2, 3) across gives (3,
  // 5, 2).
  Vec3 point;
  point[axis] = along;
  point[(axis + 1) % 3] = across.x;
  point[(axis + 2) % 3] = across.y;
  return point;
}

/// Positive when a, b, c turn anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Sums the doubled signed areas of a fan from the first corner. Where the outline is concave,
// negative triangles cancel the excess.
bool IsAnticlockwise(const std::vector<Vec2>& outline) {
  float area = 0;
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  return area > 0;
}

/// Cuts an anticlockwise outline into triangles by clipping its ears.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
  std::vector<std::array<Vec2, 3>> triangles;
  size_t misses = 0;
  // After a cut, `i` already points at the next corner, so only a miss advances it. A full round
  // of misses ends the loop, so that leftovers without an ear, such as corners in one line, cannot
  // hang it.
  for (size_t i = 0; outline.size() >= 3 && misses < outline.size(); i %= outline.size()) {
    size_t count = outline.size();
    Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
    auto isInside = [&](Vec2 p) {
      // Points that coincide with the triangle's own corners do not block the cut, but others on
      // its edges do.
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    if (Turn(a, b, c) > 0 && std::ranges::none_of(outline, isInside)) {
      triangles.push_back({a, b, c});
      outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
      misses = 0;
    } else {
      ++i;
      ++misses;
    }
  }
  return triangles;
}

/// A profile for `Lathe` that follows a circle up from `fromRadians` to its top.
std::vector<Vec2> RoundProfile(float radius, float fromRadians, int steps) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= steps; ++i) {
    Vec2 point = OnCircle(glm::mix(fromRadians, Pi / 2, static_cast<float>(i) / steps));
    // In floats the cosine of a right angle is not quite zero. The clamp puts the poles exactly on
    // the axis.
    profile.push_back(radius * Vec2(point.x < 1e-5f ? 0 : point.x, point.y));
  }
  return profile;
}

}  // namespace

using Part = MeshBuilder::Part;

Part& MeshBuilder::Box(Vec3 size, Paint paint) { return BevelBox(size, 0, paint); }

Part& MeshBuilder::BevelBox(Vec3 size, float bevel, Paint paint) {
  Part& part = NewPart(paint);
  const Vec3 outer = size / 2.f;
  // With a size of 2 and a bevel of 0.2, outer is 1 and inner 0.8. An oversized bevel leaves tiny
  // faces, a hundredth of the size, instead of turning them inside out.
  const Vec3 inner = glm::max(outer - bevel, outer * 0.01f);
  // Each corner of the box becomes three points, one on the face of each axis.
  auto pointOf = [&](Vec3 corner, int axis) {
    Vec3 point = inner;
    point[axis] = outer[axis];
    return point * corner;
  };
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.f, 1.f}) {
      std::vector<Vec3> face;
      face.reserve(SquareCorners.size());
      for (Vec2 corner : SquareCorners) face.push_back(pointOf(OnAxes(axis, side, corner), axis));
      part.AddOutwardFace(face);
    }
  }
  if (bevel <= 0) return part;

  for (Vec2 edge : SquareCorners) {
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 from = OnAxes(axis, -1, edge), to = OnAxes(axis, 1, edge);
      // The strip along an edge joins the two faces that meet there, those of the other two axes.
      int one = (axis + 1) % 3, other = (axis + 2) % 3;
      part.AddOutwardFace({pointOf(from, one), pointOf(to, one), pointOf(to, other), pointOf(from, other)});
    }
    for (Vec3 corner : {Vec3(edge, -1), Vec3(edge, 1)}) {
      part.AddOutwardFace({pointOf(corner, 0), pointOf(corner, 1), pointOf(corner, 2)});
    }
  }
  return part;
}

Part& MeshBuilder::Wedge(Vec3 size, Paint paint) {
  Vec2 half = Vec2(size) / 2.f;
  return Extrude({-half, {half.x, -half.y}, half}, size.z, paint);
}

Part& MeshBuilder::Cylinder(float radius, float height, Paint paint, int sides) {
  return Lathe({{radius, -height / 2}, {radius, height / 2}}, paint, sides);
}

Part& MeshBuilder::Cone(float radius, float height, Paint paint, int sides) {
  return Lathe({{radius, -height / 2}, {0, height / 2}}, paint, sides);
}

Part& MeshBuilder::Sphere(float radius, Paint paint, int sides) {
  // Twelve sides give six steps of 30 degrees from pole to pole. A single step would join the
  // poles with no width between them.
  return Lathe(RoundProfile(radius, -Pi / 2, std::max(sides / 2, 2)), paint, sides);
}

Part& MeshBuilder::Dome(float radius, Paint paint, int sides) {
  return Lathe(RoundProfile(radius, 0, std::max(sides / 4, 2)), paint, sides);
}

Part& MeshBuilder::Torus(float radius, float tubeRadius, Paint paint, int sides, int tubeSides) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= tubeSides; ++i) {
    // The remainder makes the last point exactly equal to the first, which `Lathe` takes as a
    // closed profile that needs no caps.
    profile.push_back(Vec2(radius, 0) + tubeRadius * OnCircle(2 * Pi * (i % tubeSides) / tubeSides));
  }
  return Lathe(profile, paint, sides);
}

Part& MeshBuilder::Gem(float radius, float height, Paint paint, int sides) {
  return Lathe({{0, -height / 2}, {radius, height * 0.18f}, {radius * 0.58f, height / 2}}, paint, sides);
}

Part& MeshBuilder::Lathe(const std::vector<Vec2>& profile, Paint paint, int sides) {
  Part& part = NewPart(paint);
  // Half a step round, so that four sides line up with the axes.
  auto pointOf = [&](Vec2 ring, int side) {
    // The remainder brings the last side back exactly to the first, so the seam closes. With four
    // sides the corners lie at 45, 135, 225 and 315 degrees, so a radius of 1 gives a square 1.41
    // wide.
    Vec2 around = ring.x * OnCircle(2 * Pi * (side % sides + 0.5f) / sides);
    return Vec3(around.x, ring.y, around.y);
  };
  std::vector<Vec3> bottom, top;
  for (int side = 0; side < sides; ++side) {
    for (size_t i = 1; i < profile.size(); ++i) {
      Vec2 lower = profile[i - 1], upper = profile[i];
      part.AddFace(
          {pointOf(lower, side), pointOf(upper, side), pointOf(upper, side + 1), pointOf(lower, side + 1)});
    }
    bottom.push_back(pointOf(profile.front(), side));
    // The top is gathered the other way round from the bottom, because it is seen from the
    // opposite side.
    top.push_back(pointOf(profile.back(), sides - side));
  }
  if (profile.front() != profile.back()) {
    part.AddFace(bottom);
    part.AddFace(top);
  }
  return part;
}

Part& MeshBuilder::Extrude(std::vector<Vec2> outline, float depth, Paint paint) {
  Part& part = NewPart(paint);
  // `Triangulate` cuts only at left turns, and the winding of the walls follows the outline too.
  if (!IsAnticlockwise(outline)) std::ranges::reverse(outline);
  const float front = -depth / 2, back = depth / 2;
  for (auto [a, b, c] : Triangulate(outline)) {
    part.AddFace({Vec3(c, front), Vec3(b, front), Vec3(a, front)});
    part.AddFace({Vec3(a, back), Vec3(b, back), Vec3(c, back)});
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    part.AddFace({Vec3(from, front), Vec3(to, front), Vec3(to, back), Vec3(from, back)});
  }
  return part;
}

Part& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides) {
  // The cylinder stands along y, so it is turned about the origin before it moves to the midpoint.
  // The two points must differ, or there is no direction to normalize.
  return Cylinder(radius, glm::distance(from, to), paint, sides)
      .Transform(glm::mat4_cast(Quat(Vec3(0, 1, 0), glm::normalize(to - from))))
      .At((from + to) / 2.f);
}

std::vector<Vec2> StarOutline(float radius, float innerRadius, int points) {
  std::vector<Vec2> outline;
  outline.reserve(2 * points);
  for (int i = 0; i < 2 * points; ++i) {
    // The first tip points straight up and the radii alternate: five points give ten corners, 36
    // degrees apart.
    outline.push_back((i % 2 ? innerRadius : radius) * OnCircle(Pi * (0.5f + 1.f * i / points)));
  }
  return outline;
}

std::vector<Vec2> ArcOutline(float radius, float innerRadius, float fromAngle, float toAngle, int steps) {
  auto direction = [&](int step) {
    return OnCircle(glm::radians(glm::mix(fromAngle, toAngle, static_cast<float>(step) / steps)));
  };
  std::vector<Vec2> outline;
  for (int step = 0; step <= steps; ++step) outline.push_back(radius * direction(step));
  // The inner arc runs backwards, so that the outline does not cross itself. Without an inner
  // radius one point at the centre closes the slice: six steps give 14 corners for a ring, 8 for a
  // slice.
  for (int step = innerRadius > 0 ? steps : 0; step >= 0; --step)
    outline.push_back(innerRadius * direction(step));
  return outline;
}

}  // namespace engine
