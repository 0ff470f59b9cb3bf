// Assembles a model from chunky, flat-shaded primitives with their colours in the vertices:
//
//   MeshPtr tree = CachedMesh("tree", [](MeshBuilder& m) {
//     m.Cylinder(0.3f, 2, bark).On({0, 0, 0});
//     m.Cone(1.4f, 2, {darkLeaf, paleLeaf}).On({0, 1.5f, 0}).Repeated(3, {0, 0.9f, 0});
//     m.Sphere(0.2f, red).At({0.9f, 2, 0}).Around(5, Axis::Y);
//   });
//
// Each primitive starts centred on the origin, upright along y. The calls on its `Part` apply in the order
// written, each about the model's origin: so scale and turn a part first, then place it, then mirror or
// repeat it. A texture spans each face of a part once, with u along x.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

enum class Axis { X, Y, Z };

/// One colour, or `{bottom, top}`: a gradient up the part as it finally stands.
struct Paint {
  Paint(Color color) : bottom(color), top(color) {}
  Paint(Color bottomColor, Color topColor) : bottom(bottomColor), top(topColor) {}

  Color bottom;
  Color top;
};

class MeshBuilder {
 public:
  class Part {
   public:
    /// Moves the part by `offset`, which for a new part is where its centre goes.
    Part& At(Vec3 offset);
    /// Moves the part so that its underside rests at `point`.
    Part& On(Vec3 point);
    /// Euler angles in degrees.
    Part& Turned(Vec3 angles);
    Part& Scaled(Vec3 factors);
    Part& Scaled(float factor) { return Scaled(Vec3(factor)); }
    /// Narrows (or widens) the part's top to this share of its width and depth.
    Part& Tapered(float topShare);

    /// Adds the part's mirror image across the origin: eyes, arms, wheels.
    Part& Mirrored(Axis axis);
    /// Makes `count` in all, each `step` further.
    Part& Repeated(int count, Vec3 step);
    /// Makes `count` in all, evenly around an axis: spokes, petals, teeth.
    Part& Around(int count, Axis axis);

    /// Gives the faces that look up a colour of their own: grass, snow, icing.
    Part& Topped(Color color);
    /// Shades across shallow edges, so that the part looks round instead of faceted.
    Part& Smooth();

   private:
    friend class MeshBuilder;

    struct Corner {
      Vec3 position;
      Color color = White;
    };
    /// Flat, convex, and clockwise as seen from outside.
    using Face = std::vector<Corner>;

    Part& Transform(const Mat4& transform);
    Part& Multiply(int count, const std::function<Mat4(int copy)>& transformOf);
    Bounds Extent() const;
    void AddFace(const std::vector<Vec3>& corners);
    /// For a convex shape around the origin, where the corners may come either way round.
    void AddOutwardFace(std::vector<Vec3> corners);
    void Bake(std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices) const;

    std::vector<Face> _faces;
    Paint _paint{White};
    std::optional<Color> _topColor;
    bool _smooth = false;
  };

  Part& Box(Vec3 size, Paint paint);
  /// A box with every edge cut off by `bevel`.
  Part& BevelBox(Vec3 size, float bevel, Paint paint);
  /// A ramp that rises towards +x.
  Part& Wedge(Vec3 size, Paint paint);
  Part& Cylinder(float radius, float height, Paint paint, int sides = 12);
  /// With four sides, a pyramid.
  Part& Cone(float radius, float height, Paint paint, int sides = 12);
  Part& Sphere(float radius, Paint paint, int sides = 12);
  /// The upper half of a sphere, with its flat side at y = 0.
  Part& Dome(float radius, Paint paint, int sides = 12);
  /// A ring lying flat; `radius` runs to the middle of the tube.
  Part& Torus(float radius, float tubeRadius, Paint paint, int sides = 16, int tubeSides = 6);
  /// A cut stone: flat table above, point below.
  Part& Gem(float radius, float height, Paint paint, int sides = 6);
  /// Spins `profile`, points of (radius, y) from the bottom up, around y. Open ends are closed.
  Part& Lathe(const std::vector<Vec2>& profile, Paint paint, int sides = 12);
  /// Gives an outline in the x-y plane a thickness along z. It may be concave but must not cross itself.
  Part& Extrude(std::vector<Vec2> outline, float depth, Paint paint);
  /// A rod from one point to another.
  Part& Rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 6);
  /// Several parts as one, to be turned, placed, mirrored or repeated together.
  Part& Group(const std::function<void(MeshBuilder&)>& build);
  /// Another model as a part, in its own colours.
  Part& Add(const Mesh& mesh);

  MeshPtr Build() const;

 private:
  Part& NewPart(Paint paint);

  std::deque<Part> _parts;
};

/// The mesh known by `key`, built the first time that it is asked for in a launch. The key must name
/// everything that the model depends on. Sharing a mesh is also what lets objects share a draw call.
MeshPtr CachedMesh(const std::string& key, const std::function<void(MeshBuilder&)>& build);

/// A white cube of side 1, to be scaled and tinted.
MeshPtr UnitCube();

/// Outlines for `Extrude`, centred on the origin.
std::vector<Vec2> StarOutline(float radius, float innerRadius, int points = 5);
/// A slice of a disc or ring, in degrees anticlockwise from +x.
std::vector<Vec2> ArcOutline(float radius, float innerRadius, float fromAngle, float toAngle, int steps = 6);

}  // namespace engine
