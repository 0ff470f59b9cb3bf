/*
 * Puts together a blocky character from cached meshes. The torso is a plain child, while arms,
 * legs and head pieces go through AddLimb, which places them at their joint and marks them with a
 * Limb. Left and right share one mesh, so arms and legs have to be modelled without a side.
 */
#include "content/models/character.h"

#include "content/theme.h"
#include "engine/render/mesh_renderer.h"

namespace dorvane::content {
namespace {

Object& AddLimb(Object& character, const char* name, Limb::Kind kind, Vec3 joint, MeshPtr mesh) {
  return Object::Spawn(name, character, [&](Object& limb) {
    limb.SetLocalPosition(joint).Add<MeshRenderer>(std::move(mesh));
    limb.Add<Limb>(kind);
  });
}

}  // namespace

void AddBody(Object& character, const std::string& name, const Outfit& outfit) {
  using namespace build;
  // The box is 2.8 high and runs from 2.0 to 4.8, which is 0.1 past both hip and neck, so no gap
  // opens at the joints.
  character.AddChild("Torso").Add<MeshRenderer>(CachedMesh(name + " torso", [&](MeshBuilder& m) {
    m.BevelBox({2.9f, Neck - Hip + 0.2f, 2}, 0.25f, {outfit.shirt.Darker(0.08f), outfit.shirt})
        .On({0, Hip - 0.1f, 0});
    // An outfit may leave `details` empty, and calling an empty std::function throws.
    if (outfit.details) outfit.details(m);
  }));

  const MeshPtr arm = CachedMesh(name + " arm", [&](MeshBuilder& m) {
    m.BevelBox({0.95f, 1.7f, 1.1f}, 0.2f, outfit.shirt).At({0, -0.5f, 0});
    m.BevelBox({0.9f, 0.9f, 1}, 0.22f, outfit.hands).At({0, -1.75f, 0});
  });
  AddLimb(character, "LeftArm", Limb::Kind::LeftArm, {1.9f, Neck - 0.5f, 0}, arm);
  AddLimb(character, "RightArm", Limb::Kind::RightArm, {-1.9f, Neck - 0.5f, 0}, arm);

  // Measured from the hip, the ground is at -Hip. The trousers reach from -1.5 to 0.2 and the
  // shoes from -2.1 to -1.35, so they overlap. The shoes are shifted towards -z, the front.
  const MeshPtr leg = CachedMesh(name + " leg", [&](MeshBuilder& m) {
    m.Box({1.15f, Hip - 0.4f, 1.35f}, outfit.trousers).On({0, 0.6f - Hip, 0});
    m.BevelBox({1.3f, 0.75f, 1.9f}, 0.2f, outfit.shoes).On({0, -Hip, -0.22f});
  });
  AddLimb(character, "LeftLeg", Limb::Kind::LeftLeg, {0.72f, Hip, 0}, leg);
  AddLimb(character, "RightLeg", Limb::Kind::RightLeg, {-0.72f, Hip, 0}, leg);
}

Object& AddHeadPiece(Object& character, const std::string& name, const Modelling& model) {
  return AddLimb(character, "Head", Limb::Kind::Head, {0, build::Neck, 0},
                 CachedMesh(name + " head piece", model));
}

void Skull(MeshBuilder& mesh, Color skin) { mesh.BevelBox(build::HeadSize, 0.4f, skin).On({0, 0, 0}); }

void Face(MeshBuilder& mesh) {
  // This is the front of the skull, half of its depth of 3.6. Parts centred here stand out by half
  // their own depth, so the deeper highlights show in front of the eyes. Those are repeated and
  // not mirrored, which puts them 0.1 to the same side of both eyes.
  constexpr float Z = build::FaceDepth;
  mesh.Box({0.6f, 1, 0.16f}, theme::Ink).At({0.85f, 1.75f, Z}).Mirrored(Axis::X);
  mesh.Box({0.24f, 0.3f, 0.22f}, White).At({-0.95f, 2, Z}).Repeated(2, {1.7f, 0, 0});
  mesh.Box({0.55f, 0.3f, 0.12f}, Rgb(0xff9d94)).At({1.3f, 0.95f, Z}).Mirrored(Axis::X);
  mesh.Extrude(ArcOutline(0.5f, 0, 180, 360), 0.16f, Rgb(0xb8404e)).At({0, 0.95f, Z});
}

}  // namespace dorvane::content
