/*
 * Small helpers that add a model, sensor, particles or sign to an object, and ready-made particle
 * styles. The adders return what they made so that the caller can adjust it further, and the
 * styles are returned by value, so a caller may change its copy before use, as AddEnemy does with
 * DustPuff.
 */
#include "content/models/props.h"

#include "content/theme.h"
#include "game/layers.h"

namespace dorvane::content {

Object& AddModel(Object& parent, const std::string& key, const Modelling& model, MaterialPtr material) {
  Object& child = parent.AddChild(key);
  child.Add<MeshRenderer>(CachedMesh(key, model), std::move(material));
  return child;
}

// The layer is set on the whole object, so a solid collider on the same object would change layer
// too. Keep those on another object.
BoxCollider& AddSensor(Object& object, Vec3 size, Vec3 center) {
  auto& collider = object.SetLayer(layer::Sensor).Add<BoxCollider>(size, center);
  collider.SetTrigger();
  return collider;
}

ParticleSystem& AddParticles(Object& parent, const std::string& name, ParticleStyle style, Vec3 position) {
  return parent.AddChild(name, position).Add<ParticleSystem>(std::move(style));
}

WorldText& AddSign(Object& parent, const std::string& text, float height, Vec3 position) {
  auto& sign = parent.AddChild("Sign", position).Add<WorldText>(text, height);
  sign.facesCamera = true;
  return sign;
}

MeshPtr DiamondMesh() {
  // The radius of 1.7 gives the width of 3.4. The colours are near white so that a material's tint
  // comes through.
  return CachedMesh("diamond", [](MeshBuilder& m) { m.Gem(1.7f, 3.1f, {Rgb(0xc4dcff), White}); });
}

ParticleStyle DustPuff() {
  return {.burst = 14,
          .lifetime{0.35f, 0.7f},
          .speed{12, 26},
          .spread = 75,
          .gravity = 45,
          .drag = 2,
          .size{0.9f, 1.8f},
          .spin{90, 360},
          .colors{White, Rgb(0xfff1d0)},
          .mesh = UnitCube()};
}

ParticleStyle Sparks(Color color) {
  return {.burst = 12,
          .lifetime{0.3f, 0.6f},
          .speed{14, 28},
          .drag = 4,
          .size{1.8f, 3.4f},
          .colors{color, color.Lighter(0.5f), White},
          .sprite = Sparkle()};
}

// Faster and in a narrower cone than DustPuff, and longer lived, so it shoots up before it
// flutters down.
ParticleStyle Confetti() {
  return {.burst = 70,
          .lifetime{1.4f, 2.4f},
          .speed{30, 70},
          .spread = 35,
          .gravity = 38,
          .drag = 1.6f,
          .size{0.9f, 1.4f},
          .endSize = 0.7f,
          .spin{180, 540},
          .colors{theme::Gold, theme::Pink, theme::Diamond, theme::Go, theme::Special},
          .flutters = true};
}

}  // namespace dorvane::content
