#pragma once

#include "game/screens/level_win_screen.h"

namespace dorvane {

class GetXButtonInitializationMono;

/// The game's win screen. Its multiplier and no-thanks buttons are made by its child
/// "GetXButtonInitialization".
class FinalScreenCustom : public LevelWinScreen {
 public:
  static constexpr int MaxParticlesOnScreen = 80;

  void GetXClicked();
  /// Pays `diamondResult`, or the screen's own result when that is 0, and goes on.
  void NextLevel(int diamondResult);
  void RestartClicked();

  /// One of these becomes the main layout, by whether an advert is loaded when the screen starts.
  Handle<Object> _mainPresetRewardLoaded, _mainPresetRewardNotLoaded;

 private:
  void OnStart() override;
  Routine NextSequence() override;

  Handle<GetXButtonInitializationMono> _getXButtonInitialization;
};

}  // namespace dorvane
