// The touch surface that covers the level. The first press also starts the level.
#pragma once

#include "engine/ui/pointer_events.h"
#include "game/prelude.h"

namespace dorvane {

class Control;

class SwipeMonoBehaviour : public Component, public PointerHandler {
 public:
  static constexpr const char* CompletedLevelsPrefs = "CompletedLevelsWithoutOpeningStore";

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { OnDeselect(); }
  void OnPointerExit(const PointerEvent&) override { OnDeselect(); }
  void OnDeselect() override;

  std::string mainCharacterName;

 private:
  void OnStart() override;

  Handle<Control> _control;
  bool _gameStarted = false;
};

}  // namespace dorvane
