#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace dorvane {

/// The sliding switch of the settings, on a button. It raises its event as a turn begins, and also once at
/// its start, for the state that it was given. Clicks during a turn are ignored.
class Toggle : public Component {
 public:
  void ToggleClicked();

  Handle<UiRect> _handle;
  Handle<Image> _togglePanel;
  Color TurnOnColor, TurnOffColor;
  bool _activeState = false;
  Event<> ThenTurnOn, ThenTurnOff;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  Routine Turn(bool nextState, float speed);
  void MoveHandle(float share);

  RoutineHandle _clickCorutine;
};

}  // namespace dorvane
