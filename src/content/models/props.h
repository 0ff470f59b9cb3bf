// What many segments and finishes are put together from.
#pragma once

#include "content/models/character.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/text/world_text.h"

namespace dorvane::content {

/// Danger is dark steel with red.
inline constexpr Color DangerSteel = Rgb(0x3d4666);
inline constexpr Color DangerRed = Rgb(0xff3b4a);
inline constexpr Color Wood = Rgb(0xc98a4b);

/// A child that shows a model. `key` names the model among all others, and the child.
Object& AddModel(Object& parent, const std::string& key, const Modelling& model, MaterialPtr material = {});
/// Makes the object a zone that only the hero and the blade set off.
BoxCollider& AddSensor(Object& object, Vec3 size, Vec3 center = Vec3{0});
ParticleSystem& AddParticles(Object& parent, const std::string& name, ParticleStyle style,
                             Vec3 position = Vec3{0});
/// White outlined lettering that faces the camera. `height` is in the world's units.
WorldText& AddSign(Object& parent, const std::string& text, float height, Vec3 position);

/// White, to be tinted; about 3.4 across.
MeshPtr DiamondMesh();

ParticleStyle DustPuff();
ParticleStyle Sparks(Color color);
ParticleStyle Confetti();

}  // namespace dorvane::content
