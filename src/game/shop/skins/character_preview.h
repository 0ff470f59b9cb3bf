// The copy of the hero that stands beside the skin shop's shelves.
#pragma once

#include <string>

#include "engine/animation/state_machine.h"
#include "engine/ui/pointer_events.h"
#include "game/prelude.h"

namespace dorvane {

class StoreCharacterPreView : public Component {
 public:
  static constexpr char CharacterBounceTrigger[] = "CharacterBounceTrigger";

  /// Replaces the copy by one of the hero as he looks now.
  void InstantiateCharacterOnScene();
  void RemoveCharacterFromScene();
  const Handle<Object>& CurrentCharacterModel() const { return _currentCharacterModel; }

  /// The stand.
  Handle<Object> pointSpawn;
  Quat characterRotation = NoRotation;
  Vec3 characterScale{1};
  std::string characterModelTag;
  StateMachine characterBounceMotion;

 private:
  void OnStart() override { InstantiateCharacterOnScene(); }

  Handle<Object> _currentCharacterModel;
};

/// Beside the preview: turns its stand by one step for each move of the finger, however far that is.
class CharacterShopRotate : public Component, public DragHandler {
 public:
  /// Degrees.
  float speedRotate = 0;

 private:
  void OnBeginDrag(const PointerEvent& event) override { _lastX = event.pressPosition.x; }
  void OnDrag(const PointerEvent& event) override;

  float _lastX = 0;
};

}  // namespace dorvane
