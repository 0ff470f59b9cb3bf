/*
 * Builds the Bullet shape for a collider's shape and finds the collider again from a collision
 * object.
 */
#include "engine/physics/detail/collider_state.h"

#include "engine/physics/detail/bullet_math.h"

namespace engine {

std::unique_ptr<btCollisionShape> MakeSolid(const Shape& shape) {
  if (shape.rounding == 0) return std::make_unique<btBoxShape>(ToBullet(shape.halfSize));
  if (shape.halfSize.y == 0) return std::make_unique<btSphereShape>(shape.rounding);
  // Bullet's capsule height leaves out the caps: a half length of 0.5 gives 1.
  return std::make_unique<btCapsuleShape>(shape.rounding, shape.halfSize.y * 2);
}

ColliderState& ColliderOf(const btCollisionObject& object, int child) {
  const btCollisionShape* shape = object.getCollisionShape();
  // AssembleShape sets the pointer on the children, not on the compound.
  if (shape->isCompound()) shape = static_cast<const btCompoundShape*>(shape)->getChildShape(child);
  return *static_cast<ColliderState*>(shape->getUserPointer());
}

}  // namespace engine
