// Turns registered objects every frame. One that is switched off keeps its angle; one that is destroyed drops
// out.
#pragma once

#include <vector>

#include "game/startup/life_cycle.h"

namespace dorvane {

struct RotatingGameObject {
  Handle<Object> gameObject;
  /// Degrees a second about its own axes.
  Vec3 speed{0};

  bool operator==(const RotatingGameObject&) const = default;
};

class GameObjectRotator {
 public:
  virtual ~GameObjectRotator() = default;
  virtual RotatingGameObject Add(Object& gameObject, Vec3 speed) = 0;
  virtual void Remove(const RotatingGameObject& entry) = 0;
};

class GameObjectRotatorImpl : public GameObjectRotator, public Updatable, public Trackable {
 public:
  RotatingGameObject Add(Object& gameObject, Vec3 speed) override;
  void Remove(const RotatingGameObject& entry) override { std::erase(_gameObjects, entry); }
  void Update() override;

 private:
  std::vector<RotatingGameObject> _gameObjects;
};

}  // namespace dorvane
