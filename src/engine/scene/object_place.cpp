// An object's place in space. The world place is worked out when it is asked for.
#include "engine/scene/object.h"

namespace engine {

// Going from 0 to -0 compares equal, so it raises the count of changes but leaves the world place
// as it is.
Object& Object::SetLocalPosition(Vec3 position) {
  const Vec3 before = std::exchange(_localPosition, position);
  const bool moved = before != position;
  if (moved || !SameBits(before, position)) ++_placeChanges;
  if (moved) MarkMoved();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  const Quat before = std::exchange(_localRotation, rotation);
  const bool moved = before != rotation;
  if (moved || !SameBits(before, rotation)) ++_placeChanges;
  if (moved) MarkMoved();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) {
    ++_scaleChanges;
    MarkMoved();
  }
  return *this;
}

Object& Object::SetPosition(Vec3 position) {
  return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's rotation, which holds for unit quaternions; normalizing
  // keeps rounding errors from building up.
  return SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation)
                                  : rotation);
}

// Undoes the places from the root down to this object. With local position 1 and scale 2 on an
// axis and no rotation, world point 5 becomes (5 - 1) / 2 = 2. An axis scaled to zero gives 0
// instead of a division by zero.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
  Vec3 point = glm::conjugate(_localRotation) * (inParent - _localPosition);
  for (int i = 0; i < 3; ++i) point[i] = _localScale[i] == 0 ? 0 : point[i] / _localScale[i];
  return point;
}

// Whatever lies below a marked object is marked too, so MarkMoved can stop at a marked child.
// Components hear of a move once, then not again until the world place has been read.
void Object::SpreadMoved() {
  _moved = true;
  if (_movesHeard) {
    for (const auto& component : _components) {
      if (component->HearsMoves()) component->OnMoved();
    }
  }
  for (Object* child : _children) child->MarkMoved();
}

void Object::UpdateWorld() const {
  _world = {Compose(_localPosition, _localRotation, _localScale), _localRotation, _localScale};
  if (_parent) {
    // Brings the ancestors up to date first, as far up as they are marked.
    const WorldPlace& above = _parent->World();
    _world = {above.matrix * _world.matrix, above.rotation * _localRotation, above.scale * _localScale};
  }
  _moved = false;
}

}  // namespace engine
