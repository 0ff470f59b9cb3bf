#pragma once

#include <string>

#include "game/prelude.h"

namespace dorvane {

/// Tells the author of a screen, when it starts, that the screen is not on the layer meant for it.
class UIScreensLayer : public Component {
 public:
  static constexpr int ScreenLayer = 5;

  /// Puts the object and all below it on the layer.
  void SetLayer();

  std::string LayerName = "UIScreen";

 private:
  void OnStart() override;
  int NamedLayer() const;
};

}  // namespace dorvane
