/*
 * Builds meshes with MeshBuilder and checks them by the volume they enclose, which comes out wrong
 * if a surface has a hole or a face turned inwards. A second test covers the order of placing
 * steps, the upward colour blend and the reuse of a mesh cached by name.
 */
#include "engine/render/mesh_builder.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using MeshBuilderTest = EngineTest;

/// Right only for a closed surface whose every triangle faces outwards; measured from off centre so that a
/// hole or a flipped face cannot cancel out.
float VolumeOf(const Mesh& mesh) {
  auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position - Vec3(3, 5, 7); };
  float volume = 0;
  for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
    // Each triangle forms a tetrahedron with the offset point; its signed volume is a sixth of
    // this product, and the parts outside the mesh cancel out.
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

TEST_F(MeshBuilderTest, EveryShapeIsClosedAndFacesOutwards) {
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    float volume;
  } shapes[] = {
      {"box",
       [](auto& m) {
         m.Box({1, 2, 3}, White);
       },
       6},
      {"bevelled box",
       [](auto& m) {
         // A core and six face slabs of 1 each make 7, twelve edge prisms of a half make 6, and
         // eight corners add a sixth each.
         m.BevelBox({3, 3, 3}, 1, White);
       },
       7 + 6 + 8.f / 6},
      {"wedge",
       [](auto& m) {
         m.Wedge({1, 2, 3}, White);
       },
       3},
      {"cylinder", [](auto& m) { m.Cylinder(1, 2, White, 64); }, 2 * Pi},
      {"pyramid", [](auto& m) { m.Cone(1, 3, White, 4); }, 2},
      {"sphere", [](auto& m) { m.Sphere(1, White, 64).Smooth(); }, 4 * Pi / 3},
      {"dome", [](auto& m) { m.Dome(1, White, 64); }, 2 * Pi / 3},
      {"torus", [](auto& m) { m.Torus(2, 1, White, 64, 64); }, 4 * Pi * Pi},
      {"rod downwards",
       [](auto& m) {
         // Four sides at radius 1 make a square of area 2, so a length of 2 gives 4.
         m.Rod({0, 2, 0}, {0, 0, 0}, 1, White, 4);
       },
       4},
      {"concave, clockwise",
       [](auto& m) {
         m.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2, White);
       },
       6},
      {"half ring", [](auto& m) { m.Extrude(ArcOutline(2, 1, 0, 180, 32), 1, White); }, 1.5f * Pi},
      {"mirrored",
       [](auto& m) {
         // The expected 6 is two wedges of 3: the mirrored one joins the first, and must have its
         // triangles reversed or it would count as -3.
         m.Wedge({1, 2, 3}, White).At({2, 0, 0}).Mirrored(Axis::X);
       },
       6},
      {"group", [](auto& m) { m.Group([](MeshBuilder& g) {
                                 g.Box({1, 2, 3}, White);
                               }).Around(3, Axis::Z); },
       18},
  };
  for (const auto& shape : shapes) {
    EXPECT_NEAR(VolumeOf(*CachedMesh(shape.name, shape.build)), shape.volume, shape.volume / 100)
        << shape.name;
  }
}

TEST_F(MeshBuilderTest, PlacesInTheOrderWrittenAndPaintsUpwards) {
  const MeshPtr mesh = CachedMesh("post", [](MeshBuilder& m) {
    // The turn comes first and makes the box 4 high; it then stands on y = 1 and reaches 5. Colour
    // follows the final height, so y = 3 parts black from white.
    m.Box({4, 1, 1}, {Black, White}).Turned({0, 0, 90}).On({5, 1, 0});
  });
  EXPECT_NEAR(Distance(mesh->LocalBounds().Min(), Vec3(4.5f, 1, -0.5f)), 0, 1e-4f);
  for (const MeshVertex& vertex : mesh->Vertices())
    EXPECT_EQ(vertex.color.r, vertex.position.y > 3 ? 255 : 0);
  // The name alone finds the mesh, so this second builder must not run.
  EXPECT_EQ(CachedMesh("post", [](MeshBuilder&) { FAIL() << "built twice"; }), mesh);
}

}  // namespace
}  // namespace engine
