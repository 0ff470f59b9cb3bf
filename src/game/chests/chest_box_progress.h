#pragma once

#include "engine/ui/label.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

/// The bar of the win screen. When it starts it adds one level's share to the chest box's progress, and opens
/// the chest box at 100 %. What goes beyond that is dropped.
class ChestBoxProgress : public BaseScreenController {
 public:
  float _setFinalValueTime = 1.2f;
  float _timeBeforeChestBox = 0.4f;
  /// The share of the remaining way that each step covers.
  float _fillingSpeed = 0.05f;
  /// Its height, as it is built, stands for 100 %.
  Handle<UiRect> _fillSprite;
  Handle<Label> _textProgress;

 private:
  void OnStart() override;
  Routine Fill(float from, float to);
  void SetFinalValue(int delta);
  void SetHeight(float percent);
  void SetLabel(int percent);

  RoutineHandle _progressCorutine;
  float _fullVolume = 0;
};

}  // namespace dorvane
