/*
 * Turns each active object by its speed times the frame's time, after first erasing entries whose
 * object is gone, as the loop dereferences every handle.
 */
#include "game/utilities/game_object_rotator.h"

namespace dorvane {

RotatingGameObject GameObjectRotatorImpl::Add(Object& gameObject, Vec3 speed) {
  _gameObjects.push_back({gameObject, speed});
  return _gameObjects.back();
}

void GameObjectRotatorImpl::Update() {
  std::erase_if(_gameObjects, [](const RotatingGameObject& entry) { return !entry.gameObject; });
  for (const auto& [object, speed] : _gameObjects) {
    if (object->IsActive()) object->Rotate(speed * DeltaTime());
  }
}

}  // namespace dorvane
