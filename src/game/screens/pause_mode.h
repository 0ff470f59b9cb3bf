#pragma once

#include "game/prelude.h"

namespace dorvane {

class IPauseMode {
 public:
  virtual ~IPauseMode() = default;
  virtual void SetPauseOn() = 0;
  virtual void SetPauseOff() = 0;
};

/// Switched by the pause screen. The scene binds what stops and resumes the game.
class PauseMode : public Component, public IPauseMode {
 public:
  void SetPauseOn() override { PauseOn.Raise(); }
  void SetPauseOff() override { PauseOff.Raise(); }

  Event<> PauseOn, PauseOff;

 private:
  /// A scene that is left while paused must not leave the next one frozen.
  void OnDisable() override { SetPauseOff(); }
};

}  // namespace dorvane
