// The spinner that every purchase and restore shows while the store works. It covers the screen, so that
// nothing else can be bought meanwhile.
#pragma once

#include "engine/ui/ui_rect.h"
#include "game/prelude.h"

namespace dorvane {

class PurchaseProcessingScreen : public Component {
 public:
  static constexpr char Scren[] = "Scren";
  static constexpr char ProcessingVisualizationImage[] = "ProcessingVisualization";

  void ShowScreen();
  void HideScreen();

 private:
  void OnStart() override;
  Routine Spin();

  Handle<UiRect> _updateSprite;
  Handle<Object> _screen;
  RoutineHandle _spin;
};

}  // namespace dorvane
