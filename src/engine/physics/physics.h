// What holds for the whole world: gravity, which layers meet, and rays. Rays hit triggers, skip layer 2 and
// skip a collider that they start in.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

/// One bit for each layer.
using LayerMask = std::uint32_t;
static_assert(sizeof(LayerMask) * 8 == Object::LayerCount);

constexpr LayerMask AllLayersBut(std::initializer_list<int> layers) {
  LayerMask mask = ~LayerMask{0};
  for (const int layer : layers) mask &= ~(LayerMask{1} << layer);
  return mask;
}

struct RayHit {
  Handle<Collider> collider;
  Vec3 point;
  float distance;
};

class Physics {
 public:
  static constexpr bool MadeOnFirstUse = true;
  static constexpr int NoRayLayer = 2;

  Vec3 gravity{0, -9.81f, 0};

  /// Governs contacts and triggers alike. Set it before the bodies meet. Throws for a layer that no object
  /// can be on.
  void IgnoreLayerCollision(int a, int b);
  /// Of two objects' layers, which Object::SetLayer keeps within the mask.
  bool LayersMeet(int a, int b) const { return LayersMeeting(a) >> b & 1; }
  /// The layers that meet `layer`, one bit each.
  LayerMask LayersMeeting(int layer) const { return ~_ignored[static_cast<std::size_t>(layer)]; }

  /// The nearest hit along a unit direction, at any distance.
  std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = AllLayersBut({})) const;

 private:
  std::array<LayerMask, Object::LayerCount> _ignored{};
};

}  // namespace engine
