/*
 * Keeps the table of ignored layer pairs and hands rays on to the physics world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/physics_world.h"

namespace engine {

void Physics::IgnoreLayerCollision(int a, int b) {
  for (const int layer : {a, b}) {
    if (layer < 0 || layer >= Object::LayerCount)
      throw std::out_of_range(fmt::format("There is no layer {}", layer));
  }
  // Both rows are set, so the order of asking does not matter: for 3 and 5, row 3 gains bit 5 and
  // row 5 gains bit 3.
  _ignored.at(static_cast<std::size_t>(a)) |= LayerMask{1} << b;
  _ignored.at(static_cast<std::size_t>(b)) |= LayerMask{1} << a;
  if (auto* world = Runtime::Current().Find<PhysicsWorld>()) world->Refilter();
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, LayerMask layers) const {
  return Use<PhysicsWorld>().Raycast(ray, layers & AllLayersBut({NoRayLayer}));
}

}  // namespace engine
