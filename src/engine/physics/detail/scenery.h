// The colliders that have no body. They cost nothing until something comes near: they sit in trees of their
// own, and only the solid ones are known to the simulation.
#pragma once

#include <array>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/simulation.h"

namespace engine {

class Scenery {
 public:
  explicit Scenery(Simulation& simulation) : _simulation(simulation) {}

  /// Files the collider, or follows its move.
  void Place(ColliderState& state);
  void Remove(ColliderState& state);
  /// Reorders the trees if much has been added, as when a level is laid.
  void Balance();
  /// The layers that some trigger here is on, one bit each.
  LayerMask TriggerLayers() const;

  template <class Visit>
  void ForEachNear(const Extent& extent, bool triggers, Visit visit) const {
    Visitor<Visit> visitor(visit);
    const btDbvt& tree = _trees[triggers];
    tree.collideTVNoStackAlloc(tree.m_root, Volume(extent), _stack, visitor);
  }

  /// Whether ForEachNear would visit the collider, which is filed here, for the extent.
  static bool IsNear(const ColliderState& state, const Extent& extent) {
    return Intersect(state.leaf->volume, Volume(extent));
  }

  template <class Visit>
  void ForEachAlong(const Ray& ray, Visit visit) const {
    constexpr float Far = 1e4f;
    Visitor<Visit> visitor(visit);
    for (const btDbvt& tree : _trees) {
      btDbvt::rayTest(tree.m_root, ToBullet(ray.origin), ToBullet(ray.origin + ray.direction * Far), visitor);
    }
  }

 private:
  template <class Visit>
  struct Visitor : btDbvt::ICollide {
    explicit Visitor(Visit& call) : visit(call) {}
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderState*>(leaf->data)); }
    Visit& visit;
  };
  static btDbvtVolume Volume(const Extent& extent) {
    return btDbvtVolume::FromMM(ToBullet(extent.low), ToBullet(extent.high));
  }

  Simulation& _simulation;
  /// Solids, then triggers.
  btDbvt _trees[2];
  int _added = 0;
  /// How many triggers here are on each layer.
  std::array<int, Object::LayerCount> _triggersOn{};
  mutable btNodeStack _stack;
};

}  // namespace engine
