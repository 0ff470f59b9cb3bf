/*
 * Files colliders that are on no body in two trees, one for solid ones and one for triggers, and
 * gives each solid one a collision object in the simulation.
 */
#include "engine/physics/detail/scenery.h"

namespace engine {

void Scenery::Place(ColliderState& state) {
  const Shape shape = state.collider->WorldShape();
  // A new size needs a new solid, so the collider is filed from scratch; a mere move keeps its
  // leaf and fixture.
  if (shape.halfSize != state.shape.halfSize || shape.rounding != state.shape.rounding) Remove(state);
  state.shape = shape;
  btDbvtVolume volume = Volume(shape.Bounds());
  if (state.leaf) {
    _trees[state.trigger].update(state.leaf, volume);
    if (state.fixture) _simulation.Move(*state.fixture, shape.pose);
    return;
  }

  state.leaf = _trees[state.trigger].insert(volume, &state);
  ++_added;
  if (state.trigger) {
    ++_triggersOn[static_cast<std::size_t>(state.layer)];
    return;
  }
  state.solid = MakeSolid(shape);
  state.solid->setUserPointer(&state);
  state.fixture = std::make_unique<btCollisionObject>();
  state.fixture->setCollisionShape(state.solid.get());
  state.fixture->setWorldTransform(ToBullet(shape.pose));
  _simulation.Add(*state.fixture, state);
}

void Scenery::Remove(ColliderState& state) {
  if (state.leaf) {
    _trees[state.trigger].remove(std::exchange(state.leaf, nullptr));
    if (state.trigger) --_triggersOn[static_cast<std::size_t>(state.layer)];
  }
  // The temporary keeps the object alive until the simulation has let go of it, and then frees it.
  if (state.fixture) _simulation.Remove(*std::exchange(state.fixture, nullptr));
}

LayerMask Scenery::TriggerLayers() const {
  LayerMask layers = 0;
  for (int layer = 0; layer < Object::LayerCount; ++layer) {
    if (_triggersOn[static_cast<std::size_t>(layer)] > 0) layers |= LayerMask{1} << layer;
  }
  return layers;
}

void Scenery::Balance() {
  constexpr int Many = 200, SmallBranch = 4;
  // The count starts again at every call: 200 added before one call rebuild the trees, 150 before
  // each of two do not.
  if (std::exchange(_added, 0) < Many) return;
  for (btDbvt& tree : _trees) tree.optimizeTopDown(SmallBranch);
}

}  // namespace engine
