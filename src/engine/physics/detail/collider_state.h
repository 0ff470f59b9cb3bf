// What the simulation keeps for each enabled collider.
#pragma once

#include <list>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/physics/collider.h"

namespace engine {

struct BodyState;

struct ColliderState {
  Collider* collider = nullptr;
  /// Counts up with every enabling. Gives events an order, and makes a collider that comes back a newcomer.
  std::uint64_t serial = 0;
  std::list<ColliderState>::iterator entry;
  bool queued = false;
  /// More than its place has changed since it was last filed.
  bool changed = true;

  int layer = 0;
  bool trigger = false;
  /// In the world. Kept for the scenery only: a body's colliders are placed from `shapeOnBody` where needed.
  Shape shape;
  /// Null for a trigger.
  std::unique_ptr<btCollisionShape> solid;

  // On a body:
  BodyState* body = nullptr;
  Shape shapeOnBody;

  // In the scenery:
  btDbvtNode* leaf = nullptr;
  std::unique_ptr<btCollisionObject> fixture;
};

std::unique_ptr<btCollisionShape> MakeSolid(const Shape& shape);

/// The collider behind a collision object; `child` picks one of a body's several.
ColliderState& ColliderOf(const btCollisionObject& object, int child);

}  // namespace engine
