// Placing parts and baking them into a mesh. The primitives themselves are in mesh_shapes.cpp.
#include "engine/render/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>
#include <span>
#include <unordered_map>

#include "engine/core/runtime.h"

namespace engine {
namespace {

/// Faces whose normals agree at least this well (about 50 degrees) shade as one surface on a smooth part.
constexpr float SmoothEdgeCosine = 0.64f;
/// A face counts as looking up when its normal's y is above this.
constexpr float UpwardNormal = 0.6f;
/// Corners closer than this are one point.
constexpr float Tiny = 1e-4f;

// Meshes by the key given to CachedMesh. Each entry shares ownership, so a mesh stays alive here
// even when no object shows it.
struct MeshCache {
  static constexpr bool MadeOnFirstUse = true;
  std::unordered_map<std::string, MeshPtr> meshes;
};

Vec3 Direction(Axis axis) {
  Vec3 direction(0);
  direction[static_cast<int>(axis)] = 1;
  return direction;
}

/// Zero for a face without area.
template <class Face>
Vec3 NormalOf(const Face& face) {
  // Adds up the cross products of the triangles fanned from corner 0, so larger triangles count
  // for more. The winding sets the direction: (0,0,0), (0,0,1), (1,0,1) gives (0,1,0), which is
  // up.
  Vec3 sum(0);
  for (size_t i = 2; i < face.size(); ++i) {
    sum += glm::cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
  }
  float length = glm::length(sum);
  return length > Tiny * Tiny ? sum / length : Vec3(0);
}

/// `share` is the corner's place within the part's bounds, from 0 to 1 on each axis.
Vec2 TextureCoordinates(Vec3 share, Vec3 normal) {
  Vec3 facing = glm::abs(normal);
  // Projects along the normal's largest axis: faces looking up or down use x and z, the others use
  // y with x or z. On a tie, y wins over z and z over x.
  if (facing.y >= facing.x && facing.y >= facing.z) return {share.x, 1 - share.z};
  return {facing.z >= facing.x ? share.x : share.z, 1 - share.y};
}

std::array<long, 3> GridPoint(Vec3 point) {
  // Whole grid steps make a key that can be compared exactly: 0.5 and 0.50001 both become 5000.
  return {std::lround(point.x / Tiny), std::lround(point.y / Tiny), std::lround(point.z / Tiny)};
}

void SmoothNormals(std::span<MeshVertex> vertices) {
  std::map<std::array<long, 3>, std::vector<Vec3>> normalsAt;
  // All normals are gathered before any is changed, so the result does not depend on the order of
  // the vertices.
  for (const MeshVertex& vertex : vertices) normalsAt[GridPoint(vertex.position)].push_back(vertex.normal);
  for (MeshVertex& vertex : vertices) {
    Vec3 sum(0);
    for (Vec3 normal : normalsAt[GridPoint(vertex.position)]) {
      // Sides of a cylinder 30 degrees apart (cosine 0.87) blend, while its cap at 90 degrees
      // (cosine 0) keeps a sharp edge. A vertex's own normal passes, so the sum is not zero.
      if (glm::dot(normal, vertex.normal) > SmoothEdgeCosine) sum += normal;
    }
    vertex.normal = glm::normalize(sum);
  }
}

}  // namespace

using Part = MeshBuilder::Part;

Part& Part::At(Vec3 offset) { return Transform(glm::translate(Mat4(1), offset)); }

// Sets the lowest point at the height of `point`: a part whose bottom is at -0.5, put on y = 2,
// moves up by 2.5. It goes by the part's present shape, so turning or scaling must come first.
Part& Part::On(Vec3 point) { return At(point - Vec3(0, Extent().Min().y, 0)); }

Part& Part::Turned(Vec3 angles) { return Transform(glm::mat4_cast(Euler(angles))); }

Part& Part::Scaled(Vec3 factors) { return Transform(glm::scale(Mat4(1), factors)); }

Part& Part::Tapered(float topShare) {
  Bounds bounds = Extent();
  for (Face& face : _faces) {
    for (Corner& corner : face) {
      // Runs from 0 at the bottom to 1 at the top; with a `topShare` of 0.5, corners halfway up
      // shrink to 0.75. The lower limit avoids dividing by zero on a flat part.
      float height = (corner.position.y - bounds.Min().y) / std::max(2 * bounds.extents.y, Tiny);
      float share = glm::mix(1.f, topShare, height);
      corner.position = bounds.center + (corner.position - bounds.center) * Vec3(share, 1, share);
    }
  }
  return *this;
}

Part& Part::Mirrored(Axis axis) {
  // Keeps the part and adds its reflection through the plane at the origin, so move the part into
  // place first. For x the scale is (-1, 1, 1).
  return Multiply(2, [&](int) { return glm::scale(Mat4(1), Vec3(1) - 2.f * Direction(axis)); });
}

Part& Part::Repeated(int count, Vec3 step) {
  return Multiply(count, [&](int copy) { return glm::translate(Mat4(1), step * static_cast<float>(copy)); });
}

Part& Part::Around(int count, Axis axis) {
  // The axis passes through the origin, so a part must stand off from it to form a ring. Four
  // copies stand at 0, 90, 180 and 270 degrees.
  return Multiply(count,
                  [&](int copy) { return glm::rotate(Mat4(1), 2 * Pi * copy / count, Direction(axis)); });
}

Part& Part::Topped(Color color) {
  _topColor = color;
  return *this;
}

Part& Part::Smooth() {
  _smooth = true;
  return *this;
}

Part& Part::Transform(const Mat4& transform) {
  bool mirrors = glm::determinant(transform) < 0;
  for (Face& face : _faces) {
    for (Corner& corner : face) corner.position = Vec3(transform * Vec4(corner.position, 1));
    // A reflection turns clockwise corners anticlockwise; reversing them keeps the face looking
    // outward.
    if (mirrors) std::ranges::reverse(face);
  }
  return *this;
}

Part& Part::Multiply(int count, const std::function<Mat4(int copy)>& transformOf) {
  // Copied first because `_faces` grows in the loop. Each transform starts from this original, not
  // from the copy before, and the original itself is copy 0, so a count of 1 or less changes
  // nothing.
  const Part original = *this;
  for (int copy = 1; copy < count; ++copy) {
    Part moved = original;
    std::ranges::move(moved.Transform(transformOf(copy))._faces, std::back_inserter(_faces));
  }
  return *this;
}

Bounds Part::Extent() const {
  if (_faces.empty()) return {};
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const Face& face : _faces) {
    for (const Corner& corner : face) {
      low = glm::min(low, corner.position);
      high = glm::max(high, corner.position);
    }
  }
  return {(low + high) / 2.f, (high - low) / 2.f};
}

// Of equal neighbours only the last is kept, and the last corner is compared with the first. What
// has fewer than three corners left is dropped.
void Part::AddFace(const std::vector<Vec3>& corners) {
  Face face;
  for (size_t i = 0; i < corners.size(); ++i) {
    // A quad at the tip of a cone is a triangle.
    if (corners[i] != corners[(i + 1) % corners.size()]) face.push_back({corners[i]});
  }
  if (face.size() >= 3) _faces.push_back(std::move(face));
}

// Outward means away from the origin, so it suits shapes built around it. The first three corners
// must not lie in one line, as they alone give the normal.
void Part::AddOutwardFace(std::vector<Vec3> corners) {
  Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (glm::dot(normal, corners[0]) < 0) std::ranges::reverse(corners);
  AddFace(corners);
}

void Part::Bake(std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices) const {
  const size_t firstOfPart = vertices.size();
  const Bounds bounds = Extent();
  // A flat part has no size on one axis; the lower limit makes its share there 0 instead of 0 / 0.
  const Vec3 size = glm::max(2.f * bounds.extents, Vec3(Tiny));
  for (const Face& face : _faces) {
    Vec3 normal = NormalOf(face);
    // Skipped before any vertex is added, so no unused vertices are left behind.
    if (normal == Vec3(0)) continue;
    auto first = static_cast<uint32_t>(vertices.size());
    for (const Corner& corner : face) {
      Vec3 share = (corner.position - bounds.Min()) / size;
      Color color = corner.color * Lerp(_paint.bottom, _paint.top, share.y);
      // Replaces both the corner's colour and the paint. It uses the face's own normal, since
      // smoothing comes later.
      if (_topColor && normal.y > UpwardNormal) color = *_topColor;
      vertices.push_back({corner.position, normal, TextureCoordinates(share, normal), Pack(color)});
    }
    // Fans out from the first corner: a quad gives 0, 1, 2 and 0, 2, 3. Add recognises faces by
    // this pattern, so the two must change together.
    for (uint32_t i = 2; i < face.size(); ++i)
      indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
  // Only this part's vertices are passed, so parts that touch keep a sharp seam.
  if (_smooth) SmoothNormals(std::span(vertices).subspan(firstOfPart));
}

Part& MeshBuilder::NewPart(Paint paint) {
  Part& part = _parts.emplace_back();
  part._paint = paint;
  return part;
}

Part& MeshBuilder::Group(const std::function<void(MeshBuilder&)>& build) {
  MeshBuilder inner;
  build(inner);
  // The inner parts become a single part, so whatever is called on the result applies to them all
  // together.
  return Add(*inner.Build());
}

// Takes over positions and colours only. Normals and texture coordinates are worked out afresh in
// Bake, so a rounded look needs Smooth on the new part.
Part& MeshBuilder::Add(const Mesh& mesh) {
  Part& part = _parts.emplace_back();
  auto cornerAt = [&](size_t index) {
    const MeshVertex& vertex = mesh.Vertices()[mesh.Indices()[index]];
    return Part::Corner{vertex.position, Unpack(vertex.color)};
  };
  for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
    // Triangles that fan out from one vertex were one face, and go on sharing their vertices.
    bool continuesFace = i > 0 && mesh.Indices()[i] == mesh.Indices()[i - 3];
    // Indices 0, 1, 2, 0, 2, 3 start twice from 0, so the second triangle adds just corner 3 and
    // the quad is whole again.
    if (!continuesFace) part._faces.push_back({cornerAt(i), cornerAt(i + 1)});
    part._faces.back().push_back(cornerAt(i + 2));
  }
  return part;
}

MeshPtr MeshBuilder::Build() const {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  for (const Part& part : _parts) part.Bake(vertices, indices);
  return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

// The key must tell apart everything that shapes the mesh: when it is found, `build` is not called
// and the earlier mesh is returned.
MeshPtr CachedMesh(const std::string& key, const std::function<void(MeshBuilder&)>& build) {
  auto& meshes = Use<MeshCache>().meshes;
  if (auto found = meshes.find(key); found != meshes.end()) return found->second;
  MeshBuilder builder;
  build(builder);
  // Stored only once `build` has finished, so one that throws leaves no entry and the next call
  // tries again.
  return meshes[key] = builder.Build();
}

MeshPtr UnitCube() {
  return CachedMesh("unit cube", [](MeshBuilder& m) { m.Box(Vec3(1), White); });
}

}  // namespace engine
