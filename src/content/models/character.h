// The build that all characters share, so that any hat sits on any head and any head on any body. A character
// stands on its origin and faces -z. Each limb's mesh is modelled about its joint.
#pragma once

#include "engine/render/mesh_builder.h"
#include "game/hero/puppet.h"

namespace dorvane::content {

namespace build {
inline constexpr float Hip = 2.1f;
inline constexpr float Neck = 4.7f;
inline const Vec3 HeadSize{4.0f, 3.6f, 3.6f};
inline constexpr float FaceDepth = -1.8f;
inline constexpr Color Skin = Rgb(0xffd2a6);
}  // namespace build

using Modelling = std::function<void(MeshBuilder&)>;

struct Outfit {
  Color shirt, trousers, shoes;
  Color hands = build::Skin;
  /// What is added to the plain torso, about the character's origin.
  Modelling details;
};

/// Adds a torso, arms and legs. `name` tells its meshes from those of other outfits.
void AddBody(Object& character, const std::string& name, const Outfit& outfit);
/// Adds something that nods with the head, modelled about the neck: the head itself, or a hat.
Object& AddHeadPiece(Object& character, const std::string& name, const Modelling& model);

/// About the neck: a bare head, and a friendly face on it.
void Skull(MeshBuilder& mesh, Color skin = build::Skin);
void Face(MeshBuilder& mesh);

}  // namespace dorvane::content
